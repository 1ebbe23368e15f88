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
    // Who takes over a drag. Left out, it is the scroll view that the target lies in, if any.
    Handle<Node> passSelectionOnScrollObject;
    TouchOpt touchOpt;
};

// The standard press and release: the target takes the touch, which is cancelled when the finger leaves it or when a
// drag is handed to the scroll view. It consumes every touch event. `onPress` of the widget kit adds the usual look.
void touchHandlerV2(Node& target, TouchCallbacks callbacks);

// The same without `touchMove` and without the hand-off.
void touch_handler(Node& target, TouchCallbacks callbacks);

// Passes on the first and the last event of a touch; it takes no focus and knows no bounds.
void simpleTouchHandler(Node& target, TouchCallbacks callbacks);

// `named`, or else the scroll view that `target` lies in; null when there is neither.
Node* scrollObjectFor(const Node& target, const Handle<Node>& named);

// Whether the scroll object is still moving, so that a touch is meant to stop it.
bool isScrolling(const Node* scrollObject);

}  // namespace tessavo
