#pragma once

#include <string>
#include <vector>

#include "platform/display/group.h"

// What a phone's system would draw over the app. `Native` puts them up.
namespace tessavo {

// A modal alert in the system's own font. It takes the back key before the app does.
class SystemAlert : public Group {
public:
    struct Words {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;

        bool operator==(const Words&) const = default;
    };
    struct Options {
        Words words;
        Callback<int> onComplete;
    };

    explicit SystemAlert(Options options);

    [[nodiscard]] const Words& words() const { return options_.words; }

private:
    void addButtons(Group& card, double top);
    void close(int button);

    Options options_;
};

// A turning ring over a screen that takes no input. It fades in late, so that short waits don't flash.
class SystemSpinner : public Group {
public:
    SystemSpinner();
};

}  // namespace tessavo
