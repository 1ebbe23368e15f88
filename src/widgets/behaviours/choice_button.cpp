#include "widgets/behaviours/choice_button.h"

#include "widgets/behaviours/press.h"

namespace tessavo {
namespace {

constexpr Color kRed = rgb(228, 0, 0);
constexpr Color kBlue = rgb(52, 155, 255);
constexpr Color kDisabled = grey(0.7);

}  // namespace

ChoiceButton::ChoiceButton(Options options) : options_(std::move(options)) {
    add<Rect>({options_.width, kHeight, 25}).fill(kWhite);
    setText(options_.text);
}

void ChoiceButton::setText(std::string text) {
    label_.clean();
    label_ = add<QV_Label>(
        {.text = std::move(text), .font = options_.font, .fontSize = options_.fontSize, .text_width = options_.width});
    setEnabled(enabled_);
}

void ChoiceButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    label_->setTextColor(!enabled ? kDisabled : options_.choice == Choice::Left ? kRed : kBlue);
    if (enabled) {
        onPress(*this, [this] { options_.onChoose(options_.choice); });
    } else {
        setScale(1).swallowTouches();
    }
}

}  // namespace tessavo
