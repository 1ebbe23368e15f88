/*
 * Drives the ad and game-service wrappers with a fake ad network and with the app's local clients.
 * The ad tests dispatch network events by hand, then compare when the caller's callback runs with
 * what has been sent to the server. The game tests report before and after the sign-in, which
 * finishes while the app settles, and read the outcome from the log.
 */
#include "platform/device/device.h"
#include "platform/outside/outside_clients.h"
#include "services/QV_Ads.h"
#include "services/QV_GameServices.h"
#include "support/online_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

struct StockedNetwork : AdNetwork {
    void start(const Lifetime& /*owner*/, const Config& given) override { config = given; }
    // Only the kinds that the wrapper named in its config count as loaded, so nothing is loaded
    // before `start`.
    [[nodiscard]] bool isLoaded(AdKind kind) const override { return std::ranges::count(config.kinds, kind) > 0; }
    void show(AdKind /*kind*/) override { ++shown; }

    Config config;
    int shown = 0;
};

class Ads : public testing::Test {
protected:
    [[nodiscard]] std::size_t sent(std::string_view operation) const { return app.wire().sent(operation).size(); }

    OnlineDriver app;
    StockedNetwork first;
    StockedNetwork second;
};

TEST_F(Ads, AVideoIsReportedAndCallsBackOnceBeforeItsEndIsSent) {
    std::vector<AdPhase> phases;
    QV_Ads ads(first, second, {.callBack = [&](AdPhase phase) { phases.push_back(phase); }});
    EXPECT_TRUE(ads.adsB());
    std::vector<std::size_t> endsSentAtCallback;
    EXPECT_TRUE(ads.playVideoAd([&] { endsSentAtCallback.push_back(sent("video/end")); }));
    // A refused ad answers false and must not keep its callback, or the events below could run it.
    EXPECT_FALSE(ads.playInterstitialAd([] { FAIL(); }));

    // Both ends reach the server and the listener, but the caller hears only the first, at a
    // moment when no end request has been sent yet.
    for (const AdPhase phase : {AdPhase::Began, AdPhase::Ended, AdPhase::Ended}) second.events.dispatch({phase});
    app.settle();
    EXPECT_THAT(endsSentAtCallback, ElementsAre(0));
    EXPECT_EQ(sent("video/start"), 1U);
    EXPECT_EQ(sent("video/end"), 2U);
    EXPECT_THAT(phases, ElementsAre(AdPhase::Began, AdPhase::Ended, AdPhase::Ended));
}

TEST_F(Ads, TheFirstNetworkCountsOnlyRewardedVideosAndOneMayStartTheNext) {
    // With this id set before the wrapper is built, videos go to the first network instead of the
    // second.
    setup.adsA_appid_ = "id";
    QV_Ads ads(first, second);
    bool secondEnded = false;
    ads.playVideoAd([&] { ads.playVideoAd([&] { secondEnded = true; }); });

    // Neither of these events may use up the callback: a banner's end is no reward, and a failure
    // is only logged. `shown` staying at 1 proves that the inner video has not started.
    first.events.dispatch({AdPhase::Ended, AdKind::Banner});
    first.events.dispatch({AdPhase::Failed, AdKind::RewardedVideo, "no fill"});
    EXPECT_EQ(first.shown, 1);
    EXPECT_TRUE(app.hasLogged("no fill"));

    // The first `Ended` runs the outer callback, which registers the inner one. That one must
    // still be there for the second `Ended`.
    first.events.dispatch({AdPhase::Ended});
    first.events.dispatch({AdPhase::Ended});
    EXPECT_TRUE(secondEnded);
}

TEST_F(Ads, TheLocalNetworksEarnNoReward) {
    QV_Ads ads(outsideClients().adsA, outsideClients().adsB);
    app.settle();
    EXPECT_FALSE(ads.playVideoAd());
    EXPECT_EQ(sent("video/"), 0U);
}

TEST(GameServices, ReportsCountOnlyAfterTheSignIn) {
    for (const Store store : {Store::Google, Store::Apple}) {
        ScreenDriver app({.settings = {.DEVICE_STORE = store}});
        QV_GameServices games(outsideClients().games);
        // Nobody is signed in yet, so this score is dropped together with its callback. It is not
        // kept for later either: the leaderboard below shows 12, not 99.
        games.reportScore(99, "tags", [] { FAIL(); });
        app.settle();
        EXPECT_TRUE(games.loggedIn() && games.isConnected());

        int replies = 0;
        games.reportScore(12, "tags", [&] { ++replies; });
        games.reportAchievement("first_search", [&] { ++replies; });
        app.settle();
        app.logged.clear();
        games.showLeaderboards();
        games.showAchievments();
        device().systemEvent.dispatch(SystemEvent::Start);
        app.settle();
        EXPECT_EQ(replies, 2);
        EXPECT_THAT(app.logged,
                    ElementsAre("Leaderboard tags: 12", "Achievement first_search", testing::HasSubstr("logged in")));
    }
}

TEST(GameServices, AnotherStoreSaysSoAndIsNeverConnected) {
    ScreenDriver app({.settings = {.DEVICE_STORE = Store::Amazon}});
    QV_GameServices games(outsideClients().games);
    device().systemEvent.dispatch(SystemEvent::Start);
    app.settle();
    games.reportScore(1, "tags", [] { FAIL(); });
    EXPECT_TRUE(app.shows("This device (amazon) is not supported."));
    app.tap("Ok");
    EXPECT_FALSE(games.supported() || games.loggedIn() || games.isConnected());
}

}  // namespace
}  // namespace tessavo
