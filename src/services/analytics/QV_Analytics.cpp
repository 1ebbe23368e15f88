#include "services/analytics/QV_Analytics.h"

#include "framework/setup.h"

namespace tessavo {

QV_Analytics::QV_Analytics(AnalyticsClient& client) : client_(client) {
    client_.start(
        lifetime_,
        {.key = setup.Analytics_Key, .crashReporting = true, .logLevel = "default", .onReady = [this] { onReady(); }});
}

void QV_Analytics::logEvent(const std::string& event, const AnalyticsClient::Params& parms) {
    if (inited_) return client_.logEvent(event, parms);
    queue_.push_back({event, parms});
}

void QV_Analytics::onReady() {
    logEvent("applicationStart");
    inited_ = true;
    for (const Call& call : std::exchange(queue_, {})) client_.logEvent(call.event, call.parms);
}

}  // namespace tessavo
