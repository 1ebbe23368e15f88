/*
 * Keeps recent events in a bounded queue and reports readiness through the loop.
 */
#include "platform/outside/analytics_client.h"

#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr std::size_t kEventsKept = 100;

}  // namespace

void LocalAnalytics::start(const Lifetime& owner, Config config) {
    loop().after(owner, 0ms, config.onReady);
}

void LocalAnalytics::logEvent(const std::string& name, const Params& params) {
    // Drops the oldest first: the 101st event leaves the 2nd to the 101st.
    if (latest_.size() == kEventsKept) latest_.pop_front();
    latest_.push_back({name, params});
}

}  // namespace tessavo
