#include "widgets/kit/QV_CheckBox.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/touch.h"

namespace tessavo {

QV_CheckBox::QV_CheckBox(Options options) : ScreenObject("QV_CheckBox") {
    const auto toggle = [this, callBack = options.callBack] {
        checkBox(!checked_);
        callBack();
    };
    options.callBack = toggle;
    options.underline = false;
    auto& label = add<QV_Label>(options);

    auto& square = add<Rect>({30, 30, 2}).fill(kClear).stroke(darkenColor(QV_Defaults.COLOR_PRIMARY).color, 3);
    square.setPosition(-options.width.value_or(100) / 2 - 25, -4);
    const auto highlight = [&label, color = options.highLightColor] { label.text().setColor(color); };
    const auto restore = [&label, color = options.color] { label.text().setColor(color); };
    const auto release = [restore, toggle] {
        restore();
        toggle();
    };
    touch_handler(square, {.touchStart = highlight, .touchEnd = release, .touchCancel = restore});
    addTick(square.position() - Point{9, 0});
}

void QV_CheckBox::addTick(Point joint) {
    const auto addBar = [&](double length) -> Node& {
        auto& bar = add<Rect>({length, 10}).fill(darkenColor(QV_Defaults.COLOR_ACCENT).color);
        return bar.setPosition(joint).setScale(0.01, 1).setVisible(false);
    };
    shortBar_ = addBar(18).setAnchor(1, 1).setRotation(45);
    longBar_ = addBar(48).setAnchor(0, 0).setRotation(-45);
}

void QV_CheckBox::checkBox(bool turnOn) {
    if (std::exchange(checked_, turnOn) == turnOn) return;
    for (const auto& [bar, time] : {std::pair{shortBar_, 50ms}, std::pair{longBar_, 125ms}}) {
        bar->stopTransitions();
        bar->setScale(0.01, 1).setVisible(turnOn);
        if (turnOn) bar->to({.xScale = 1, .time = time, .easing = Easing::OutBack});
    }
}

}  // namespace tessavo
