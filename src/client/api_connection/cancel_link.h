#pragma once

#include <memory>

#include "base/lifetime.h"

namespace tessavo {

// For work that outlasts a request which has been answered, but not one which has been cancelled: `work` ends with
// `request`, unless the link has been cut before.
class CancelLink {
public:
    CancelLink(const Lifetime& request, const Lifetime& work) : work_(std::make_shared<Lifetime>(work)) {
        request.onEnd([linked = work_] { linked->end(); });
    }

    void cut() const { *work_ = {}; }

private:
    std::shared_ptr<Lifetime> work_;
};

}  // namespace tessavo
