/*
 * Acts as an ad network that has no ads: a start leads to a Ready event and a request to show
 * leads to Failed. Both are queued on the loop, so listeners on `events` run after the call has
 * returned.
 */
#include "platform/outside/ad_network.h"

#include "platform/loop/loop.h"

namespace tessavo {

const char* phaseName(AdPhase phase) {
    switch (phase) {
        case AdPhase::Ready: return "ready";
        case AdPhase::Loaded: return "loaded";
        case AdPhase::AvailabilityChanged: return "availabilityChanged";
        case AdPhase::Began: return "began";
        case AdPhase::Ended: return "ended";
        case AdPhase::Failed: break;
    }
    return "failed";
}

void LocalAdNetwork::start(const Lifetime& owner, const Config& /*config*/) {
    // Kept because `show` takes no owner: later reports are tied to this one and stop when it
    // ends.
    started_ = owner;
    report({AdPhase::Ready});
}

void LocalAdNetwork::show(AdKind kind) {
    report({AdPhase::Failed, kind, "No ad is loaded"});
}

void LocalAdNetwork::report(AdEvent event) {
    loop().after(started_, 0ms, [this, event = std::move(event)] { events.dispatch(event); });
}

}  // namespace tessavo
