/*
 * Turns touches, wheel steps and keys into listener calls made inside the loop's dispatch. A touch
 * is one session from `Began` to `Ended` or `Cancelled`: `touch` updates the shared state,
 * `deliver` finds who hears the event, and `tap` follows a release that no drag has spoilt. Nodes
 * are gathered as handles and tested again before use, since a listener may end those still
 * waiting.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

// Takes the listener by value, so that it may replace itself while it runs.
template <class Listener, class Event>
bool consumes(Listener listener, const Event& event) {  // NOLINT(performance-unnecessary-value-param)
    return listener && listener(event);
}

}  // namespace

std::vector<Handle<Node>> Input::nodesAt(Point position) {
    std::vector<Handle<Node>> nodes;
    static_cast<Node&>(stage().root()).collectHits(position, nodes);
    return nodes;
}

std::vector<Handle<Node>> Input::tapTargetsAt(Point position) {
    auto nodes = nodesAt(position);
    std::erase_if(nodes, [](const Handle<Node>& node) { return !node->tapListener_; });
    return nodes;
}

void Input::touch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        // Ends a touch that still runs, so that its listeners hear `Cancelled` before the new one
        // begins. With none running, the call returns at the `touching_` test.
        cancelTouch();
        touching_ = mayTap_ = true;
        start_ = position;
        tapTargetsAtStart_ = tapTargetsAt(position);
    }
    if (!touching_) return;
    last_ = position;
    // Once past the slop, coming back doesn't help: straying by (9, 9) is about 12.7 and ends the
    // chance of a tap, while (12, 0) keeps it.
    if (std::hypot(position.x - start_.x, position.y - start_.y) > kTapSlop) suppressTap();

    const TouchEvent event{phase, position, start_};
    loop().dispatch([&] {
        deliver(event);
        if (!event.isLast()) return;
        // Reset before the tap, so that `setFocus` from a tap listener has no effect.
        touching_ = focusTaken_ = false;
        focus_ = {};
        if (phase == TouchPhase::Ended && mayTap_) tap(start_);
    });
}

void Input::deliver(const TouchEvent& event) {
    // `focusTaken_` outlasts the holder. Without it, the rest of a drag would fall to the nodes
    // below once the holder is gone.
    if (focusTaken_) {
        if (focus_) consumes(focus_->touchListener_, event);
        return;
    }
    for (const auto& node : nodesAt(event.position)) {
        if (node && consumes(node->touchListener_, event)) return;
    }
}

// A tap travels only as far as the pile under the finger is still the one that was pressed. So it reaches neither
// what a cover was hiding at the press nor what has opened since.
void Input::tap(Point position) {
    const auto targets = tapTargetsAt(position);
    // Pressed on A, B, C and released on A, C, only A may hear the tap. With a new D on top,
    // nobody does.
    const auto unchanged = std::ranges::mismatch(targets, tapTargetsAtStart_).in1;
    for (auto node = targets.begin(); node != unchanged; ++node) {
        if (*node && consumes((*node)->tapListener_, position)) return;
    }
}

void Input::wheel(Point position, Point distance) {
    loop().dispatch([&] {
        for (const auto& node : nodesAt(position)) {
            if (node && consumes(node->wheelListener_, distance)) return;
        }
    });
}

void Input::setFocus(Node& node) {
    if (!touching_) return;
    focus_ = node;
    focusTaken_ = true;
}

void Input::releaseFocus(Node& node) {
    if (hasFocus(node)) focus_ = {};
}

void Input::handOver(Node& node, TouchEvent event) {
    suppressTap();
    if (event.isLast()) return;
    setFocus(node);
    event.phase = TouchPhase::Began;
    consumes(node.touchListener_, event);
}

Lifetime Input::onKey(const Lifetime& owner, std::function<bool(const KeyEvent&)> listener) {
    std::erase_if(keyListeners_, [](const KeyListener& old) { return !old.lifetime.alive(); });
    return keyListeners_.insert(keyListeners_.begin(), {owner.child(), std::move(listener)})->lifetime;
}

bool Input::key(KeyEvent event) {
    bool consumed = false;
    // The copy lets a listener add others while it runs. The `alive` test skips those that an
    // earlier listener has ended.
    loop().dispatch([&, listeners = keyListeners_] {
        consumed =
            std::ranges::any_of(listeners, [&](auto& one) { return one.lifetime.alive() && one.consumes(event); });
    });
    return consumed;
}

}  // namespace tessavo
