#pragma once

#include "base/callback.h"
#include "base/handle.h"

namespace tessavo {

class overlay_custom_loading;

// Work behind the loading screen, as a member of the screen that runs it:
//
//     LoadingWork loading_{lifetime()};
//     ...
//     api.tags(loading_.begin(), query, [this](const Reply& reply) {
//         loading_.complete();
//         showResult(reply);
//     });
//
// The work and the loading screen end with the owner.
class LoadingWork {
public:
    // `onClosed` runs when the loading screen has gone, after `complete` or the user's cancel.
    explicit LoadingWork(Lifetime owner, Callback<> onClosed = {});
    LoadingWork(const LoadingWork&) = delete;
    LoadingWork& operator=(const LoadingWork&) = delete;

    // Opens the loading screen, or restarts the bar of the one that is up; one that is closing closes all the same.
    // Answers the lifetime to start the requests on, which the user's cancel and the next `begin` end at once.
    Lifetime begin();
    // The reply has come, perhaps before the call that asked for it has returned.
    void complete();

private:
    Lifetime owner_;
    Callback<> onClosed_;
    Lifetime work_;
    Handle<overlay_custom_loading> screen_;
};

}  // namespace tessavo
