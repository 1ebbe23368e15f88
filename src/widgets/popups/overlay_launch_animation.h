#pragma once

#include "framework/ScreenObject.h"
#include "platform/physics/physics.h"

namespace tessavo {

// A four-second intro in which likes, followers, comments and views shoot out of the tagline and fall. The caller
// places it at the screen's centre.
class overlay_launch_animation : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Callback<> onClose;  // Its time is up; it runs on until the caller cleans it.
    };

    explicit overlay_launch_animation(Options options);

    void show();

private:
    void addIcon();
    void leave();

    Options options_;
    Handle<Node> telescope_;
    Handle<Node> tagline_;
    Physics physics_{lifetime()};
};

}  // namespace tessavo
