#pragma once

#include <functional>
#include <optional>

#include "platform/loop/tween.h"

namespace tessavo {

// Where `Node::to` takes a node, and how. A newer transition takes a property over from an older one, which runs on
// with its other properties and still completes.
struct Transition {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  // Both axes.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;

    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::Linear;
    // Gives the value at `elapsed` milliseconds, in place of `easing`.
    std::function<double(double elapsed, double duration, double start, double change)> customEasing;

    // A transition ends with its node. Ending its tag cancels it as well, with all others that carry the same one.
    std::optional<Lifetime> tag;
    Callback<> onComplete;
};

}  // namespace tessavo
