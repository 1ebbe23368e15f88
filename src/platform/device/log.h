#pragma once

#include <functional>
#include <string_view>

#include "base/lifetime.h"

namespace tessavo {

// Writes one line to the console.
void logLine(std::string_view line);

// Sends the lines to `sink` instead, for as long as `owner` lives.
void redirectLog(const Lifetime& owner, std::function<void(std::string_view)> sink);

}  // namespace tessavo
