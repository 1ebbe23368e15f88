#pragma once

#include <string>

#include "base/json.h"

// What the app-wide events of `QVG` carry.
namespace tessavo {

enum class FooterPage { Search, Lists, Profile, Menu };

struct FooterEvent {
    enum class Phase {
        Selected,  // The footer announces a newly selected tab.
        Set,       // Someone asks the footer for a tab.
    };

    Phase phase = Phase::Selected;
    FooterPage page = FooterPage::Search;
    std::string title;
};

struct PushEvent {
    std::string message;
    // Whether the app was in front when the notification came.
    bool isActive = false;
    JsonValue extra;
};

}  // namespace tessavo
