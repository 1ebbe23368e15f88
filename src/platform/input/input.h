#pragma once

#include <functional>
#include <vector>

#include "base/current.h"
#include "platform/display/node.h"

namespace tessavo {

// Brings touches, the mouse wheel and keys to the nodes. One finger counts at a time.
//
// An event travels from the topmost node under it downwards until a listener consumes it, unless a node holds the
// focus: that node alone hears the rest of the touch. A release near the press is followed by a tap.
class Input : public Current<Input> {
public:
    // How far a finger may stray and still tap.
    static constexpr double kTapSlop = 12;

    Input() = default;

    // From the window or a test; places are in content units.
    void touch(TouchPhase phase, Point position);
    // Breaks the running touch off where the finger was last seen.
    void cancelTouch() { touch(TouchPhase::Cancelled, last_); }
    void wheel(Point position, Point distance);
    // Answers whether a listener has consumed the key.
    bool key(KeyEvent event);

    // The focus lasts until the touch ends. If its holder lets go of it or is cleaned, nobody hears the rest.
    void setFocus(Node& node);
    void releaseFocus(Node& node);
    [[nodiscard]] bool hasFocus(const Node& node) const { return focus_.get() == &node; }
    // The running touch has become a drag: no tap follows it.
    void suppressTap() { mayTap_ = false; }

    // Gives the running touch to `node` as if it had begun there.
    void handOver(Node& node, TouchEvent event);

    // The newest listener hears a key first, and answers whether it has consumed it.
    Lifetime onKey(const Lifetime& owner, std::function<bool(const KeyEvent&)> listener);

    // The nodes with a listener that an event at `position` would pass, topmost first.
    [[nodiscard]] static std::vector<Handle<Node>> nodesAt(Point position);

private:
    struct KeyListener {
        Lifetime lifetime;
        std::function<bool(const KeyEvent&)> consumes;
    };

    void deliver(const TouchEvent& event);
    void tap(Point position);
    static std::vector<Handle<Node>> tapTargetsAt(Point position);

    bool touching_ = false;
    bool mayTap_ = false;
    bool focusTaken_ = false;
    Point start_;
    Point last_;
    Handle<Node> focus_;
    std::vector<Handle<Node>> tapTargetsAtStart_;
    std::vector<KeyListener> keyListeners_;
};

inline Input& input() {
    return Input::current();
}

}  // namespace tessavo
