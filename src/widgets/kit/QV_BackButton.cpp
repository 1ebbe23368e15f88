#include "widgets/kit/QV_BackButton.h"

#include "framework/QV_Utils/colors.h"

namespace tessavo {

QV_BackButton::QV_BackButton(Options options)
    : ButtonBase("QV_BackButton", {options.callBack, options.identifier, options.exclusiveTouch,
                                   options.passSelectionOnScrollObject, options.touchDown}) {
    setTouchArea(add<Rect>({options.width, options.height}).fill(kClear));
    const double side = options.iconSizeSquare;
    icon_ = add<Image>({options.image, side, side});
    icon_->tint(getColor(options.color)).setX((options.iconLeftOriented ? -1 : 1) * (options.width - side) / 2);
    icon_->setRotation(options.rotation.value_or(options.pointLeft ? 180 : 0));
}

QV_BackButton::Options QV_BackButton::asIcon(Options options) {
    options.pointLeft = options.iconLeftOriented = options.touchDown = false;
    return options;
}

void QV_BackButton::showHeld(bool held) {
    swell(*icon_, held);
}

}  // namespace tessavo
