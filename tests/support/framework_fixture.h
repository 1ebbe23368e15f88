#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/QV_Globals.h"
#include "framework/load_framework.h"
#include "framework/setup.h"
#include "platform/device/log.h"
#include "platform/loop/loop.h"
#include "support/temporary_folder.h"

namespace tessavo {

// A freshly loaded framework without a screen, on a folder and a clock of its own, with the console captured.
class FrameworkFixture : public testing::Test {
protected:
    static constexpr std::int64_t kStartTime = 1'700'000'000;

    FrameworkFixture() {
        redirectLog(lifetime, [this](std::string_view line) { logged.emplace_back(line); });
        restart();
    }

    // Starts again on the same folder.
    void restart(const Settings& settings = {}, std::string language = "en") {
        device_.emplace(folder.deviceConfig(std::move(language)));
        loadFramework(settings);
        logged.clear();
    }

    TemporaryFolder folder;
    ManualClock clock{kStartTime};
    std::vector<std::string> logged;

private:
    Loop loop_{clock};
    std::optional<Device> device_;

protected:
    OwnedLifetime lifetime;
};

}  // namespace tessavo
