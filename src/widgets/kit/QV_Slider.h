#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// An upright slider from 0, at its origin, to 100.
class QV_Slider : public Group {
public:
    struct Options {
        double width = 24;
        double height = 100;
        std::string imageBack = "images/slider/back.png";
        std::string imageFill = "images/slider/fill.png";
        std::string imageButton = "images/slider/square.png";
        double imageButtonWidth = 60;
        double imageButtonHeight = 60;
        int value = 50;
        int snap = 5;  // A touched value is a multiple of this.
        Callback<int> onMove;
        Callback<int> onEnded;
    };

    explicit QV_Slider(Options options);

    void setValue(int value);
    [[nodiscard]] int value() const { return options_.value; }
    // An inactive slider lets every touch pass to what lies below it.
    void active(bool flag) { active_ = flag; }

private:
    bool handleTouch(const TouchEvent& event);
    [[nodiscard]] int valueAt(Point onScreen) const;

    Options options_;
    Handle<Node> strip_;
    Handle<Shape> fill_;
    Handle<Node> knob_;
    bool active_ = true;
};

}  // namespace tessavo
