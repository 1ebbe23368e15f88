#pragma once

#include "framework/QV_Utils/touch.h"

namespace tessavo {

struct PressFeedback {
    double scale = 0.9;
    Handle<Node> shrinks;  // The target itself when left out.
    // Left out, the scroll view that the target lies in.
    Handle<Node> passSelectionOnScrollObject;
};

// Makes a tile, card or chip pressable: it shrinks under the finger, and a release on it runs `action`. Leaving it runs
// nothing, and a drag is handed to the scroll view. No touch or tap passes through it.
void onPress(Node& target, Callback<> action, PressFeedback feedback = {});

}  // namespace tessavo
