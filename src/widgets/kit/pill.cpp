/*
 * Assembles the pill from tinted pictures and keeps one base colour, from which setPressed()
 * derives the darker shade. setColor() repaints through setPressed(false), so a new colour also
 * ends the pressed look.
 */
#include "widgets/kit/pill.h"

#include "framework/QV_Utils/colors.h"

namespace tessavo {

Pill::Pill(const Options& options) {
    const std::string folder = "QV_Modules/images/";
    const bool rounded = options.style == Style::Rounded;
    const Image::Options cap{folder + (rounded ? "button_left.png" : "button_semi_round.png"), options.height / 2,
                             options.height};
    // The caps reach a little under the middle, so that no seam shows.
    const double capX = options.width / 2 + 0.48 * options.height / 2;
    rightCap = add<Image>(cap);
    // The right cap is the left one's picture, mirrored.
    rightCap->setScale(-1, 1).setX(capX);
    leftCap = add<Image>(cap);
    leftCap->setX(-capX);
    middle = add<Rect>({options.width, options.height});
    middle->fillImage(
        {.file = folder + (rounded ? "button_slice.png" : "button_no_shadow.png"), .scaleX = options.width});
    if (const auto size = options.circleSize) {
        circle = add<Image>({folder + "button_circle.png", size, size});
        circle->setX(options.width / 2);
        arrow = add<Image>({options.icon.value_or(folder + "button_greater.png"), *size / 2, *size / 2});
        arrow->setX(circle->x());
    }
    // Comes last, since it tints the parts made above.
    setColor(options.color);
}

void Pill::setColor(Color color) {
    color_ = getColor(color);
    setPressed(false);
}

void Pill::setPressed(bool pressed) {
    const Color dark = darkenColor(color_).color;
    for (const auto& part : {leftCap, rightCap, middle}) part->tint(pressed ? dark : color_);
    if (circle) circle->tint(pressed ? color_ : dark);
}

}  // namespace tessavo
