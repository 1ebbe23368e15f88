#pragma once

#include <optional>

#include "platform/display/node.h"

namespace tessavo {

// How far a drag may go before it is handed on; each axis falls back to `cutoff`.
struct TouchOpt {
    double cutoff = 10;
    std::optional<double> cutoffX;
    std::optional<double> cutoffY;
};

struct TouchCallbacks {
    Callback<const TouchEvent&> touchStart;
    Callback<const TouchEvent&> touchMove;  // For every event after the first, the last one included.
    Callback<const TouchEvent&> touchEnd;
    Callback<const TouchEvent&> touchCancel;
    // Who takes over a drag; without one, a drag is the target's own.
    Handle<Node> passSelectionOnScrollObject;
    // Names the scroll view that the target lies in as a touch goes on, for a target that is made before it is placed.
    bool passToEnclosingScrollView = false;
    TouchOpt touchOpt;
};

// The standard press and release: the target takes the touch, which is cancelled when the finger leaves it or when a
// drag is handed to the scroll object. It consumes every touch event. `onPress` of the widget kit adds the usual look.
void touchHandlerV2(Node& target, TouchCallbacks callbacks);

// The same without `touchMove` and without the hand-off.
void touch_handler(Node& target, TouchCallbacks callbacks);

// Passes on the first and the last event of a touch; it takes no focus and knows no bounds.
void simpleTouchHandler(Node& target, TouchCallbacks callbacks);

// Gives the running touch to the scroll object: a scroll view goes on with it as a drag, and any other object hears it
// as a touch that begins there. In the latter case `event` becomes that beginning, so its owner's press is over.
void passTouchTo(Node& scrollObject, TouchEvent& event);

// Whether the scroll object is still moving, so that a touch is meant to stop it.
bool isScrolling(const Node* scrollObject);
// Stops a scroll view where it is, inside its ends.
void stop_scroll(Node* scrollObject);

}  // namespace tessavo
