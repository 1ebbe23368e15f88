#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// The look of the fancy buttons: a middle with a cap at each end, and perhaps a circle with an arrow on the middle's
// right edge.
class Pill : public Group {
public:
    enum class Style {
        Radius,   // Rounded corners.
        Rounded,  // Half circles.
    };

    struct Options {
        double width = 0;  // Of the middle.
        double height = 0;
        Color color;
        Style style = Style::Radius;
        std::optional<double> circleSize;
        std::optional<std::string> icon;  // In place of the arrow.
    };

    explicit Pill(const Options& options);

    void setColor(Color color);
    // The pill and its circle swap shades while it is pressed.
    void setPressed(bool pressed);

    Handle<Shape> leftCap, rightCap, middle;
    Handle<Shape> circle, arrow;  // Empty without a `circleSize`.

private:
    Color color_;
};

}  // namespace tessavo
