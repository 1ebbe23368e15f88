#pragma once

#include <map>
#include <string>

#include "stress/tools/chance.h"
#include "support/screen_driver.h"

namespace tessavo::stress {

// Chooses where the monkey touches. It prefers the kinds of control that it has touched least, so a lone button weighs
// as much as a cloud of fifty tags, and a screen that is seldom reached gets explored.
class Aim {
public:
    struct Target {
        Point place;
        std::string name;  // For the log.
    };

    Aim(ScreenDriver& app, Chance& chance) : app_(app), chance_(chance) {}

    Target atControl();
    Point anywhere();

private:
    [[nodiscard]] std::vector<Node*> leavesInFront();

    ScreenDriver& app_;
    Chance& chance_;
    std::map<std::size_t, int> touches_;
};

}  // namespace tessavo::stress
