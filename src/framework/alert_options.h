#pragma once

#include <string>
#include <vector>

#include "base/callback.h"

namespace tessavo {

// How the alert box closed.
struct AlertResult {
    enum class Action { None, Clicked, Canceled };

    Action action = Action::None;
    int index = 0;  // Of the clicked button, from 1.

    [[nodiscard]] bool clicked(int button) const { return action == Action::Clicked && index == button; }
};

struct AlertOptions {
    std::string title = "I'm the alert title!";
    std::string message =
        "Your message here! Your message here! Your message here! Your message here! Your message here!";
    std::vector<std::string> buttons{"OK", "Cancel"};
    Callback<AlertResult> onClose;
};

}  // namespace tessavo
