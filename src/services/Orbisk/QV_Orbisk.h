#pragma once

#include "base/lifetime.h"

namespace tessavo {

// Fetches the list of the makers' other apps into `QVG.Orbisk_apps`, where `overlay_orbisk` finds it. A fetch that
// fails leaves the list as it was, and the user hears nothing of it.
class QV_Orbisk {
public:
    void init();
    // Cancels the fetch.
    void clean() const { fetch_.end(); }

private:
    Lifetime fetch_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
