/*
 * Scrolls content along one direction by finger, wheel or call. The offset lives in axis_;
 * dragging, coasting and scrollTo change it there and then call place, which moves the content and
 * dispatches scrolled. They share motion_, so a new motion or touch first ends the running one. A
 * touch starts undecided, then either drags this view or is handed to one that scrolls crosswise.
 */
#include "platform/display/scroll_view.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr double kDragSlop = 8;
constexpr Millis kWheelTime = 130ms;

// Answers the milliseconds since `last`, and makes that now.
double takeElapsed(Millis& last) {
    const Millis now = loop().now();
    return static_cast<double>((now - std::exchange(last, now)).count());
}

}  // namespace

ScrollView::ScrollView(Options options)
    : Container({options.width, options.height}), options_(options), content_(add<Group>()) {
    add<Rect>({options.width, options.height}).fill(options.background).toBack();
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onWheel([this](Point distance) { return handleWheel(distance); });
    place();
}

ScrollView* ScrollView::enclosing(const Node& node) {
    for (Group* group = node.parent(); group; group = group->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(group)) return view;
    }
    return nullptr;
}

double ScrollView::along(Point point) const {
    return direction() == Direction::Vertical ? point.y : point.x;
}

// Shorter content can leave the offset past the new end, and coasting brings it back. During a
// drag this waits for the release, which coasts anyway.
void ScrollView::setScrollLength(std::optional<double> length) {
    scrollLength_ = length;
    if (drag_ == Drag::None && offset() > maxOffset()) coast();
}

double ScrollView::scrollLength() const {
    if (scrollLength_) return *scrollLength_;
    const Box box = content_.localBounds();
    return along({box.right, box.bottom});
}

// Content of 900 with paddings of 20 and 30 in a view of 600 gives 350; content that fits gives 0.
double ScrollView::maxOffset() const {
    return std::max(0.0, options_.paddingBefore + scrollLength() + options_.paddingAfter - along({width(), height()}));
}

void ScrollView::scrollTo(double offset, Millis time) {
    motion_.end();
    const auto step = [this, from = axis_.offset(), to = std::clamp(offset, 0.0, maxOffset())](double progress) {
        axis_.jumpTo(std::lerp(from, to, progress));
        place(progress < 1 ? Placing::Moving : Placing::AtRest);
    };
    if (time <= 0ms) return step(1);
    motion_ = animate(lifetime(), {.time = time, .easing = Easing::OutQuad, .onProgress = step});
}

void ScrollView::place(Placing placing) {
    const Point corner{-width() / 2, -height() / 2};
    // Moving, it lies a whole number of pixels from where it lies at the top, or at the left.
    const double top = options_.paddingBefore;
    // At 2 pixels per unit, a shift of -10.3 from the top is -20.6 pixels, rounded to -21, so the
    // content moves by -10.5.
    double shift = top - offset();
    if (const double perUnit = pixelsPerUnit(); placing == Placing::Moving && perUnit > 0)
        shift = top + (std::round((shift - top) * perUnit) / perUnit);
    const Point place = corner + (direction() == Direction::Vertical ? Point{0, shift} : Point{shift, 0});
    // The offset is compared too: a change too small to move the rounded place must still reach
    // those who listen to scrolled.
    if (place == content_.position() && placedAt_ == offset()) return;
    content_.setPosition(place);
    placedAt_ = offset();
    scrolled.dispatch();
}

double ScrollView::pixelsPerUnit() const {
    if (!Stage::exists()) return 0;
    // Measuring a unit step on screen takes in the scaling of the groups around the view.
    const Point origin = toScreen({});
    const Point step = toScreen(direction() == Direction::Vertical ? Point{0, 1} : Point{1, 0}) - origin;
    return std::hypot(step.x, step.y) * Stage::current().pixelScale();
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (isScrolling()) input().suppressTap();
        input().setFocus(*this);
        motion_.end();
        // Keeps the offset but clears the speed left from an earlier coast.
        axis_.jumpTo(offset());
        drag_ = Drag::Undecided;
        lastFinger_ = event.position;
        lastMove_ = loop().now();
    } else if (event.phase == TouchPhase::Moved) {
        if (drag_ != Drag::None) follow(event);
    } else if (drag_ != Drag::None) {
        axis_.release(takeElapsed(lastMove_));
        coast();
    }
    userScrolled.dispatch(event.phase);
    return true;
}

void ScrollView::follow(const TouchEvent& event) {
    if (drag_ == Drag::Undecided) {
        const Point way = event.position - event.start;
        // Until the slop is passed, lastFinger_ and lastMove_ stay as the touch set them, so the
        // first drag step covers the whole way and time since then.
        if (std::hypot(way.x, way.y) < kDragSlop) return;
        Node* crossing = options_.passCrossDragsTo ? options_.passCrossDragsTo.get() : crossingView();
        // Swapping x and y measures the other axis: in a vertical view, a way of (9, 3) compares 3
        // with 9 and is handed over.
        if (crossing && std::abs(along(way)) < std::abs(along({way.y, way.x}))) {
            // Clears drag_, so that later events of this touch are ignored here, and lets content
            // caught beyond an end spring back.
            coast();
            return input().handOver(*crossing, event);
        }
        drag_ = Drag::Along;
    }
    // Old minus new: a finger moving up from 105 to 100 raises the offset by 5. It is taken even
    // when locked, so unlocking during a drag makes no jump.
    const double distance = along(std::exchange(lastFinger_, event.position) - event.position);
    if (locked_) return;
    input().suppressTap();
    axis_.drag(distance, takeElapsed(lastMove_), maxOffset(), options_.bounce);
    place(Placing::Moving);
}

ScrollView* ScrollView::crossingView() const {
    ScrollView* view = enclosing(*this);
    while (view && view->direction() == direction()) view = enclosing(*view);
    return view;
}

void ScrollView::coast() {
    drag_ = Drag::None;
    motion_.end();
    motion_ = loop().everyFrame(lifetime(), [this, last = loop().now()]() mutable {
        const bool isMoving = axis_.coast(takeElapsed(last), maxOffset(), options_.bounce);
        if (!isMoving) motion_.end();
        // At rest at either end, it lies where the offset says.
        place(isMoving || (offset() > 0 && offset() < maxOffset()) ? Placing::Moving : Placing::AtRest);
    });
}

bool ScrollView::handleWheel(Point distance) {
    double way = along(distance);
    // Most mice have one wheel: it moves a sideways strip too, unless that lies in a page that the wheel should move.
    if (way == 0 && direction() == Direction::Horizontal && !crossingView()) way = distance.y;
    // A wheel turn that can't be used here is declined if another view encloses this one; the
    // outermost view claims it.
    if (way == 0 || locked_ || drag_ != Drag::None) return enclosing(*this) == nullptr;
    // Quick turns add up: a second turn of 100 while the first still runs from 0 aims at 200, not
    // at 100 past wherever the content has got to.
    wheelTarget_ = std::clamp((wheelMotion_.alive() ? wheelTarget_ : offset()) + way, 0.0, maxOffset());
    scrollTo(wheelTarget_, kWheelTime);
    wheelMotion_ = motion_;
    userScrolled.dispatch(TouchPhase::Ended);
    return true;
}

}  // namespace tessavo
