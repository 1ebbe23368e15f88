#pragma once

#include <algorithm>

namespace tessavo {

// A figure from outside, or a quotient of two, held far above anything real but low enough that sums stay finite and
// texts stay short.
constexpr double plausible(double figure) {
    constexpr double kLargest = 1e15;
    return std::clamp(figure, -kLargest, kLargest);
}

}  // namespace tessavo
