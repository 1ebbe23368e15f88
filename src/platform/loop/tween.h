#pragma once

#include "base/callback.h"
#include "base/lifetime.h"
#include "platform/loop/clock.h"

namespace tessavo {

// clang-format off
enum class Easing {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
};
// clang-format on

// How far along the way the curve is when `progress`, from 0 to 1, of the time has passed.
double ease(Easing easing, double progress);

// An animation of anything. `Node::to` is the shorter way to move, scale, turn or fade a node.
struct Tween {
    Millis time = 500ms;
    Easing easing = Easing::Linear;
    Callback<double> onProgress;  // On every frame with the eased progress, and with 1 at the end.
    Callback<> onComplete;        // Not called when the tween is cancelled.
};

Lifetime animate(const Lifetime& owner, Tween tween);

}  // namespace tessavo
