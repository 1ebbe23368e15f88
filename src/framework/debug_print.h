#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "framework/QV_Globals.h"
#include "platform/device/log.h"

namespace tessavo {

// Each argument's text, followed by a tab.
template <class... Arguments>
std::string tabbed(const Arguments&... arguments) {
    return (std::string() + ... + fmt::format("{}\t", arguments));
}

// Logs one line under a module's name, but only while `QVG.DEBUG` is on.
template <class... Arguments>
void debugPrint(std::string_view className, const Arguments&... arguments) {
    if (QVG.DEBUG) logLine(fmt::format("{}: {}", className, tabbed(arguments...)));
}

}  // namespace tessavo
