/*
 * Checks that the first analytics wrapper holds events back until its client calls `onReady`, and
 * that the second logs its build and start without its secret.
 */
#include "services/analytics/QV_Analytics.h"
#include "services/analytics/QV_EventAnalytics.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

struct RecordingAnalytics : AnalyticsClient {
    void start(const Lifetime& /*owner*/, Config given) override { config = std::move(given); }
    void logEvent(const std::string& name, const Params& params) override {
        // Events with parameters must carry `action`, since `at` throws without it.
        received.push_back(params.empty() ? name : name + " " + params.at("action"));
    }

    Config config;
    std::vector<std::string> received;
};

TEST(Analytics, EarlyEventsWaitForTheServiceAndKeepTheirOrder) {
    const ScreenDriver app({.settings = {.Analytics_Key = "KEY"}});
    RecordingAnalytics service;
    QV_Analytics analytics(service);
    EXPECT_EQ(service.config.key, "KEY");

    analytics.logEvent("first", {{"action", "tap"}});
    analytics.logEvent("second");
    EXPECT_THAT(service.received, testing::IsEmpty());

    service.config.onReady();
    analytics.logEvent("third");
    // The first call delivered the two waiting events and then `applicationStart`. This one finds
    // nothing waiting, so it adds `applicationStart` alone and repeats no earlier event.
    service.config.onReady();
    EXPECT_THAT(service.received, ElementsAre("first tap", "second", "applicationStart", "third", "applicationStart"));
}

TEST(Analytics, TheSecondServiceHearsOfTheBuildAndTheStartAndKeepsItsSecret) {
    ScreenDriver app({.settings = {.EventAnalytics_Key = "key", .EventAnalytics_Secret = "hush"}});
    LocalDesignEvents service;
    // Cleared so that the exact match below sees only what `init` logs.
    app.logged.clear();
    QV_EventAnalytics::init(service);
    EXPECT_THAT(app.logged, ElementsAre(testing::EndsWith("build 5.5"), testing::EndsWith("Init:LocalDesignEvents")));
    EXPECT_FALSE(app.hasLogged("hush"));
}

}  // namespace
}  // namespace tessavo
