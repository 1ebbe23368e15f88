#include "framework/QV_Utils/touch.h"

#include <memory>

#include "platform/display/scroll_view.h"
#include "platform/input/input.h"

namespace tessavo {
namespace {

// One target's touch, from press to release.
class TouchTracker {
public:
    TouchTracker(Node& target, TouchCallbacks callbacks, bool handsOff)
        : target_(target), callbacks_(std::move(callbacks)), handsOff_(handsOff) {}

    void handle(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            begin(event);
        } else if (input().hasFocus(target_)) {
            follow(event);
        }
    }

private:
    [[nodiscard]] Node* scrollObject() const {
        return handsOff_ ? scrollObjectFor(target_, callbacks_.passSelectionOnScrollObject) : nullptr;
    }

    void begin(const TouchEvent& event) {
        if (isScrolling(scrollObject())) return input().handOver(*scrollObject(), event);
        input().setFocus(target_);
        dragStart_.reset();
        pressedArea_ = target_.screenBounds();
        callbacks_.touchStart(event);
    }

    void follow(TouchEvent event) {
        if (handsOff_) callbacks_.touchMove(event);
        if (!target_.alive()) return;
        if (Node* scroller = scrollObject(); scroller && isDrag(event.position)) {
            input().releaseFocus(target_);
            input().handOver(*scroller, event);
            callbacks_.touchCancel(event);
        }
        // A target that shrinks under the finger has not been left.
        if (!pressedArea_.contains(event.position) && !target_.contains(event.position)) leave(event);
        if (!event.isLast() || !target_.alive()) return;
        input().releaseFocus(target_);
        (event.phase == TouchPhase::Ended ? callbacks_.touchEnd : callbacks_.touchCancel)(event);
    }

    // A drag that leaves a small target before it has reached the cut-off is still meant to scroll.
    void leave(TouchEvent& event) {
        if (Node* scroller = scrollObject(); scroller && input().hasFocus(target_)) input().handOver(*scroller, event);
        event.phase = TouchPhase::Cancelled;
    }

    bool isDrag(Point position) {
        if (!dragStart_) dragStart_ = position;
        const Point way = position - *dragStart_;
        const TouchOpt& limits = callbacks_.touchOpt;
        return std::abs(way.x) > limits.cutoffX.value_or(limits.cutoff) ||
               std::abs(way.y) > limits.cutoffY.value_or(limits.cutoff);
    }

    Node& target_;
    TouchCallbacks callbacks_;
    bool handsOff_;
    Box pressedArea_;
    std::optional<Point> dragStart_;
};

void track(Node& target, TouchCallbacks callbacks, bool handsOff) {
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

Node* scrollObjectFor(const Node& target, const Handle<Node>& named) {
    return named ? named.get() : ScrollView::enclosing(target);
}

bool isScrolling(const Node* scrollObject) {
    const auto* view = dynamic_cast<const ScrollView*>(scrollObject);
    return view && view->isScrolling();
}

}  // namespace tessavo
