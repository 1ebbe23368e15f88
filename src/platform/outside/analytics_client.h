#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/callback.h"
#include "base/lifetime.h"

namespace tessavo {

// The client of an analytics service. It loses what is logged before it has reported that it is ready.
class AnalyticsClient {
public:
    using Params = std::map<std::string, std::string>;
    struct Config {
        std::string key;
        bool crashReporting = false;
        std::string logLevel;
        Callback<> onReady;
    };

    virtual ~AnalyticsClient() = default;

    virtual void start(const Lifetime& owner, Config config) = 0;
    virtual void logEvent(const std::string& name, const Params& params) = 0;
};

// Is ready just after its start, and keeps the latest events in memory.
class LocalAnalytics final : public AnalyticsClient {
public:
    struct Event {
        std::string name;
        Params params;
    };

    void start(const Lifetime& owner, Config config) override;
    void logEvent(const std::string& name, const Params& params) override;

    // Oldest first.
    [[nodiscard]] const std::deque<Event>& latest() const { return latest_; }

private:
    std::deque<Event> latest_;
};

}  // namespace tessavo
