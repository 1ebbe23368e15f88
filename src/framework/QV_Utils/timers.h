#pragma once

#include "base/lifetime.h"

namespace tessavo {

// Cancels every timer in a list or map of lifetimes. One that has already ended is passed over.
template <class Timers>
void cancelTimers(const Timers& timers) {
    for (const auto& entry : timers) {
        if constexpr (requires { entry.second; }) {
            entry.second.end();
        } else {
            entry.end();
        }
    }
}

}  // namespace tessavo
