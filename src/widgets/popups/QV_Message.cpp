/*
 * Shows a line of text on a plate that is sized to it, and counts down to its own fade. The
 * constructor builds both parts and starts the growth; the countdown begins once that has settled.
 * Every way of closing by `hide` only records the ending and fades, while `onClose` hangs on the
 * end of the toast's lifetime.
 */
#include "widgets/popups/QV_Message.h"

namespace tessavo {
namespace {

constexpr double kPadding = 26;

Handle<QV_Message> plainToast;

// A toast stands over headers and other texts, so it brings a ground of its own.
Color plateColorFor(Color text) {
    // A text of 1, 1, 1 sums to 3 and gets the dark plate; black sums to 0 and gets the light one,
    // as does a sum of exactly 1.5.
    return text.r + text.g + text.b > 1.5 ? grey(0.26) : grey(0.94);
}

}  // namespace

QV_Message::QV_Message(Options options)
    : ScreenObject("QV_Message", options.unique_object), options_(std::move(options)) {
    // The new toast takes the place before the old one is cleaned. One replaced while still open
    // reports `Dismissed`, since only `hide` changes `ending_`.
    if (!options_.unique_object) std::exchange(plainToast, *this).clean();
    plate_ = add<Rect>({.radius = 40}).fill(plateColorFor(options_.color));
    label_ = add<QV_Text>({.text = options_.text.value_or("label" + std::to_string(instanceNumber())),
                           .font = options_.font,
                           .fontSize = options_.fontSize,
                           .align = options_.align,
                           .color = options_.color});
    fitLabel();
    backKey_ = registerBackKey([this] { hide(); });
    lifetime().onEnd([this] { options_.onClose(ending_); });
    setPosition(options_.x, options_.y);
    show();
}

void QV_Message::fitLabel() {
    // Some languages need more than the screen's width.
    const double room = QV_Defaults.safeWidth - 2 * kPadding - 20;
    // With room for 560, a label 700 wide is scaled to 0.8, and one 400 wide stays at 1. The plate
    // follows, as it is measured from the scaled bounds.
    label_->setScale(room / std::max(room, label_->width()));
    plate_->setSize(label_->bounds().width() + 2 * kPadding, label_->bounds().height() + kPadding);
}

void QV_Message::show() {
    const auto settle = [this] {
        opened_ = true;
        backKey_.block_back_button(false);
        restartTimer();
        to({.scale = 1, .time = 50ms, .easing = Easing::InSine});
    };
    setScale(0.1).to({.scale = 1.1, .time = 150ms, .easing = Easing::InSine, .onComplete = settle});
}

void QV_Message::restartTimer() {
    // An earlier countdown left running would close the toast before the new text has had its
    // time.
    timer_.end();
    timer_ = after(options_.speed, [this] { hide(Ending::TimedOut); });
}

void QV_Message::update(std::string text) {
    label_->setText(std::move(text));
    fitLabel();
    restartTimer();
}

void QV_Message::hide(Ending ending) {
    if (std::exchange(hideStart_, true)) return;
    ending_ = ending;
    label_->setTextColor(options_.color.withAlpha(0.5));
    backKey_.block_back_button(true);
    stopTransitions();
    const auto finish = [this] { clean(); };
    to({.y = y() - 4, .xScale = 0.8, .alpha = 0, .time = 100ms, .easing = Easing::OutSine, .onComplete = finish});
}

double toastY() {
    return QV_Defaults.ScreenTopY + QV_Defaults.topInset + 50;
}

QV_Message& showToast(std::string text) {
    return openOnTop<QV_Message>({.text = std::move(text), .y = toastY()});
}

}  // namespace tessavo
