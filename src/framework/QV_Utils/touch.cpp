/*
 * Turns the touch events of a display node into calls for press, move, release and cancellation.
 * Two of the handlers share a tracker, which takes the focus at the press and follows the touch
 * for as long as the target holds it. The tracker can give a drag to a scroll object, and it
 * cancels the press when the finger leaves the target. The simple handler keeps no state and
 * forwards events by their phase. The remaining functions query, stop or feed scroll objects.
 */
#include "framework/QV_Utils/touch.h"

#include <cmath>
#include <memory>

#include "platform/display/scroll_view.h"
#include "platform/input/input.h"

namespace tessavo {
namespace {

// How much larger than its own units the node is drawn on the screen.
double screenScale(const Node& node) {
    // Subtracting the drawn origin removes the node's position and leaves how one unit along each
    // axis appears on the screen.
    const Point across = node.toScreen({1, 0}) - node.toScreen({0, 0});
    const Point down = node.toScreen({0, 1}) - node.toScreen({0, 0});
    // The cross product is the drawn area of one square unit, and its root is the mean scale.
    // Turning the node does not change it; scales of 2 and 0.5 give 1.
    return std::sqrt(std::abs(across.x * down.y - across.y * down.x));
}

// One target's touch, from press to release.
class TouchTracker {
public:
    TouchTracker(Node& target, TouchCallbacks callbacks, bool handsOff)
        : target_(target), callbacks_(std::move(callbacks)), handsOff_(handsOff) {}

    void handle(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // A press is accepted without a focus check, since it is what takes the focus. Later
            // events are ignored once the focus has gone elsewhere.
            begin(event);
        } else if (input().hasFocus(target_)) {
            follow(event);
        }
    }

private:
    // An object named outright comes before the enclosing view. The lookup is repeated during the
    // touch, so a change of parent is noticed.
    [[nodiscard]] Node* scrollObject() const {
        if (!handsOff_) return nullptr;
        if (callbacks_.passSelectionOnScrollObject) return callbacks_.passSelectionOnScrollObject.get();
        return callbacks_.passToEnclosingScrollView ? ScrollView::enclosing(target_) : nullptr;
    }

    void begin(const TouchEvent& event) {
        input().setFocus(target_);
        dragStart_.reset();
        // Measured before `touchStart`, because that callback may shrink the target and `isOn`
        // needs the size from before.
        pressedScale_ = screenScale(target_);
        callbacks_.touchStart(event);
    }

    // Takes the event by value, as its phase may be rewritten below while the caller's event must
    // stay as it is.
    void follow(TouchEvent event) {
        if (handsOff_) callbacks_.touchMove(event);
        // The callback may have removed the target, and then nothing more may be done with it.
        if (!target_.alive()) return;
        if (Node* scroller = scrollObject(); scroller && isDrag(event.position)) {
            // From here on the target no longer holds the focus, so `handle` stops following this
            // touch.
            input().releaseFocus(target_);
            dragStart_.reset();
            passTouchTo(*scroller, event);
            callbacks_.touchCancel(event);
            if (!target_.alive()) return;
        }
        // Off the target, even a release turns into a cancellation, so `touchEnd` is called only
        // for a finger lifted on the target.
        if (!isOn(event.position)) event.phase = TouchPhase::Cancelled;
        if (!event.isLast()) return;
        // The focus goes back before the last callback, which may itself remove the target.
        input().releaseFocus(target_);
        (event.phase == TouchPhase::Ended ? callbacks_.touchEnd : callbacks_.touchCancel)(event);
    }

    // The target is measured at the size that it had when the finger went down: many shrink under the finger, and a
    // press near the edge of one has not left it.
    [[nodiscard]] bool isOn(Point onScreen) const {
        // With a target shrunk to 0.9, a finger 50 from its origin is at about 55.6 in local
        // units; times 0.9 that is 50 again, as at the press. A pressed scale of 0 would divide by
        // zero, so it counts as unchanged.
        const double shrunk = pressedScale_ > 0 ? screenScale(target_) / pressedScale_ : 1;
        const Point local = target_.toLocal(onScreen);
        return target_.localBounds().contains(Point{local.x * shrunk, local.y * shrunk});
    }

    bool isDrag(Point position) {
        // The way is measured from the first event checked after the press, not from the press
        // itself, so that event has gone no distance.
        if (!dragStart_) dragStart_ = position;
        const Point way = position - *dragStart_;
        const TouchOpt& limits = callbacks_.touchOpt;
        // Either axis is enough, and the limit itself is still no drag: with a cutoff of 10, a way
        // of 10 stays with the target and 11 does not.
        return std::abs(way.x) > limits.cutoffX.value_or(limits.cutoff) ||
               std::abs(way.y) > limits.cutoffY.value_or(limits.cutoff);
    }

    Node& target_;
    TouchCallbacks callbacks_;
    bool handsOff_;
    double pressedScale_ = 1;
    std::optional<Point> dragStart_;
};

void track(Node& target, TouchCallbacks callbacks, bool handsOff) {
    // The handler owns the tracker, which keeps the state of a touch from one event to the next.
    target.onTouch([tracker = std::make_shared<TouchTracker>(target, std::move(callbacks), handsOff)](auto& event) {
        tracker->handle(event);
        return true;
    });
}

}  // namespace

void touchHandlerV2(Node& target, TouchCallbacks callbacks) {
    track(target, std::move(callbacks), true);
}

void touch_handler(Node& target, TouchCallbacks callbacks) {
    track(target, std::move(callbacks), false);
}

void simpleTouchHandler(Node& target, TouchCallbacks callbacks) {
    target.onTouch([callbacks = std::move(callbacks)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) callbacks.touchStart(event);
        if (event.phase == TouchPhase::Ended) callbacks.touchEnd(event);
        if (event.phase == TouchPhase::Cancelled) callbacks.touchCancel(event);
        return true;
    });
}

void passTouchTo(Node& scrollObject, TouchEvent& event) {
    // The hand-over comes first, so the input system gets the event with its phase as it was.
    input().handOver(scrollObject, event);
    if (!dynamic_cast<const ScrollView*>(&scrollObject)) event.phase = TouchPhase::Began;
}

bool isScrolling(const Node* scrollObject) {
    // A null pointer or a node of another type casts to null and counts as not scrolling.
    const auto* view = dynamic_cast<const ScrollView*>(scrollObject);
    return view && view->isScrolling();
}

void stop_scroll(Node* scrollObject) {
    // Scrolling to the present offset replaces the running motion with one that has nowhere to go.
    if (auto* view = dynamic_cast<ScrollView*>(scrollObject)) view->scrollTo(view->offset());
}

}  // namespace tessavo
