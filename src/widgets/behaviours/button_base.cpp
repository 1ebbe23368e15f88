#include "widgets/behaviours/button_base.h"

#include "framework/QV_Utils/touch.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {
namespace {

// The share of the screen's width that a finger may move before the press becomes a scroll.
constexpr double kCutoffShare = 0.0234375;

}  // namespace

ButtonBase::ButtonBase(std::string_view className, Press press)
    : ScreenObject(className), press_(std::move(press)), cutoff_(kCutoffShare * QV_Defaults.ScreenWidth) {}

void ButtonBase::setTouchArea(Shape& area, Handle<Node> bounds) {
    button_ = area;
    bounds_ = bounds ? std::move(bounds) : Handle<Node>(area);
    readd_touch();
}

void ButtonBase::readd_touch() {
    button_->onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    button_->onTapAt([this](Point) { return active_; });
}

void ButtonBase::active(bool flag) {
    active_ = flag;
    if (!flag) held_.end();
}

void ButtonBase::animate() {
    const Lifetime cover = raiseCover(lifetime());
    const auto settle = [this, cover] { to({.scale = 1, .time = 50ms, .onComplete = [cover] { cover.end(); }}); };
    to({.scale = 0.7, .time = 100ms, .onComplete = [this, settle] {
            to({.scale = 1.1, .time = 100ms, .onComplete = settle});
        }});
}

void ButtonBase::swell(Node& part, bool held) {
    part.stopTransitions();
    if (held) {
        part.to({.scale = 1.3, .time = 2000ms, .easing = Easing::OutExpo});
    } else {
        part.to({.scale = 1, .time = 500ms, .easing = Easing::OutElastic});
    }
}

bool ButtonBase::handleTouch(const TouchEvent& event) {
    if (!active_) return false;
    Node* scroller = press_.touchDown ? nullptr : press_.passSelectionOnScrollObject.get();
    if (isScrolling(scroller)) {
        // A touch on a list in motion stops the list rather than pressing the button.
        TouchEvent handed = event;
        handOver(*scroller, handed);
        stop_scroll(scroller);
    } else if (event.phase == TouchPhase::Began) {
        beginPress();
    } else if (held_.alive()) {
        followPress(event, scroller);
    }
    return true;
}

void ButtonBase::beginPress() {
    // Also where the press is over at once, the rest of the touch must not reach whatever it uncovers.
    input().setFocus(*button_);
    if (press_.touchDown) return fire();

    held_.end();
    held_ = lifetime().child();
    if (press_.exclusiveTouch) raiseCover(held_);
    showHeld(true);
    held_.onEnd([this] {
        if (alive()) showHeld(false);
    });
}

void ButtonBase::followPress(TouchEvent event, Node* scroller) {
    if (scroller) {
        const Point way = event.position - event.start;
        if (std::max(std::abs(way.x), std::abs(way.y)) > cutoff_) handOver(*scroller, event);
    } else if (!bounds_->contains(event.position)) {
        event.phase = TouchPhase::Cancelled;
    }
    // The callback runs while the press still holds; an owner that closes from it takes the button away later.
    if (event.phase == TouchPhase::Ended) fire();
    if (event.isLast()) endPress();
}

void ButtonBase::handOver(Node& scroller, TouchEvent& event) {
    endPress();
    passTouchTo(scroller, event);
}

void ButtonBase::endPress() {
    if (button_) input().releaseFocus(*button_);
    held_.end();
}

void ButtonBase::fire() {
    press_.callBack ? press_.callBack(press_.identifier) : logLine("Button Pressed");
}

}  // namespace tessavo
