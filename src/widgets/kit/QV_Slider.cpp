/*
 * Draws a bar, a fill and a knob that rise from the origin, so a higher value means a more
 * negative y. A touch is turned into a value by valueAt() and goes through setValue(), which
 * stores it and moves fill and knob, before a callback gets it.
 */
#include "widgets/kit/QV_Slider.h"

#include "platform/input/input.h"

namespace tessavo {
namespace {

constexpr int kFull = 100;

}  // namespace

QV_Slider::QV_Slider(Options options) : options_(std::move(options)) {
    strip_ = add<Rect>({options_.imageButtonWidth, options_.height}).fill(kClear).setAnchor(0.5, 1);
    strip_->onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    add<Image>({options_.imageBack, options_.width, options_.height}).setAnchor(0.5, 1);
    fill_ = add<Image>({options_.imageFill, options_.width, 1});
    fill_->setAnchor(0.5, 1);
    knob_ = add<Image>({options_.imageButton, options_.imageButtonWidth, options_.imageButtonHeight});
    setValue(options_.value);
}

void QV_Slider::setValue(int value) {
    options_.value = std::min(value, kFull);
    const double level = options_.height * options_.value / kFull;
    // Below 1 the fill keeps a height of 1 instead of shrinking to nothing.
    fill_->setSize(options_.width, options_.value < 1 ? 1 : level);
    knob_->setY(-level);
}

int QV_Slider::valueAt(Point onScreen) const {
    const double level = -toLocal(onScreen).y;
    if (level >= options_.height) return kFull;
    if (level <= 0) return 0;
    const int value = static_cast<int>(kFull * level / options_.height);
    const int snap = std::max(options_.snap, 1);
    // Rounds to the nearest multiple: with a snap of 5, 47 gives 45 and 48 gives 50. A snap of 15
    // turns 98 into 105, which setValue() cuts to 100.
    return (value + snap / 2) / snap * snap;
}

bool QV_Slider::handleTouch(const TouchEvent& event) {
    if (!active_) return false;
    if (event.phase == TouchPhase::Began) {
        // The first contact takes the focus but leaves the value alone; it changes with the events
        // that follow.
        input().setFocus(*strip_);
    } else if (input().hasFocus(*strip_)) {
        setValue(valueAt(event.position));
        if (event.phase == TouchPhase::Moved) options_.onMove(value());
        if (event.phase == TouchPhase::Ended) options_.onEnded(value());
    }
    return true;
}

}  // namespace tessavo
