#include "widgets/kit/QV_FancyButton.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/text_metrics.h"

namespace tessavo {

QV_FancyButton::QV_FancyButton(Options options)
    : ButtonBase("QV_FancyButton",
                 {options.callBack, options.identifier, options.exclusiveTouch, options.passSelectionOnScrollObject}),
      options_(std::move(options)) {
    Pill::Options pill{.width = options_.width,
                       .height = options_.height,
                       .color = options_.buttonColor,
                       .style = options_.style,
                       .icon = options_.customIcon};
    if (options_.circleEdge || options_.customIcon) pill.circleSize = options_.circl_size.value_or(options_.height / 2);
    pill_ = add<Pill>(pill);
    buttonLeft().setVisible(options_.roundedEdge);
    buttonRight().setVisible(options_.roundedEdge);
    setTouchArea(*pill_->middle);
    setText(options_.text);
}

void QV_FancyButton::setText(std::string text) {
    options_.text = std::move(text);
    const Size room{options_.width, options_.height};
    label_.clean();
    label_ = add<Text>(fittedCaption({.text = options_.text,
                                      .font = options_.font,
                                      .fontSize = options_.fontSize,
                                      .align = options_.align,
                                      .color = getColor(options_.textColor)},
                                     room));
    label_->setX(options_.offset / 2);
}

void QV_FancyButton::set_fill(Color textColor, Color buttonColor) {
    setTextColor(textColor);
    pill_->setColor(buttonColor);
}

void QV_FancyButton::setTextColor(Color color) {
    options_.textColor = color;
    label_->setColor(getColor(color));
}

void QV_FancyButton::showHeld(bool held) {
    pill_->setPressed(held);
    if (pill_->circle) swell(*pill_->circle, held);
}

}  // namespace tessavo
