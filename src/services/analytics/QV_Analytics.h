#pragma once

#include <vector>

#include "platform/outside/analytics_client.h"

namespace tessavo {

// Starts the analytics service, and holds back the events that are logged before it is ready, so that none is lost or
// overtaken.
class QV_Analytics {
public:
    explicit QV_Analytics(AnalyticsClient& client);

    void logEvent(const std::string& event, const AnalyticsClient::Params& parms = {});

private:
    struct Call {
        std::string event;
        AnalyticsClient::Params parms;
    };

    void onReady();

    AnalyticsClient& client_;
    bool inited_ = false;
    std::vector<Call> queue_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
