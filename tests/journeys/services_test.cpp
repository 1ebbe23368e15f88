/*
 * Checks the services around the app: analytics, push messages, the review prompt, the promotion
 * of other apps and the cloud copy of the user id. The tests act through the app driver and read
 * the results from the screen, the wire or the local clients that outsideClients() hands out. The
 * StartUp tests build their own driver, since settings and shell have to be in place before the
 * app starts.
 */
#include "app/inbox/overlay_inbox.h"
#include "platform/outside/outside_clients.h"
#include "services/Orbisk/overlay_orbisk.h"
#include "services/QV_CloudSave.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::HasSubstr;

TEST_F(Journey, TheServicesStartOnceARunAndThePlayerIdStays) {
    const auto playerId = QVG.saveFile["gameThriveID"].text();
    ASSERT_TRUE(playerId);
    EXPECT_FALSE(QVG.Orbisk_apps.empty());
    QVG.analytics.logEvent("later");
    const auto& received = outsideClients().analytics.latest();
    EXPECT_EQ(std::ranges::count(received, "applicationStart", &LocalAnalytics::Event::name), 1);
    EXPECT_EQ(received.back().name, "later");

    // Coming back and reloading both run start-up work again. A service started twice would show
    // as a second request or a second push listener.
    app.suspend();
    app.resume();
    QVG.QV_Event_reload.dispatch();
    app.settle();
    EXPECT_EQ(app.wire().sent("/orbisk/").size(), 1U);
    EXPECT_EQ(outsideClients().push.received.listenerCount(), 1U);

    app.restart();
    EXPECT_EQ(QVG.saveFile["gameThriveID"].text(), playerId);
}

TEST_F(Journey, TheReviewPromptComesAfterAResultAndOnlyWhenItIsDue) {
    // Answers whether the prompt came up, and leaves the app as it found it, with the prompt
    // declined and the result closed, so that it can be called again.
    const auto isAskedAfterASearch = [this] {
        app.search("#travel");
        app.advance(2s);
        app.settle();
        const bool asked = app.shows(QVG.translate("how_we_doing"));
        app.savePicture(asked ? "review" : "no-review");
        if (asked) app.tap(QVG.translate("no_thanks"));
        app.back();
        return asked;
    };
    // Nine resumes and the start itself make ten opens. Even with 73 hours gone by, that is not
    // enough; after the next resume the prompt is due.
    for (int opens = 1; opens < 10; ++opens) app.resume();
    app.advance(73h);
    EXPECT_FALSE(isAskedAfterASearch());
    app.resume();
    app.search("#travel");
    app.back();  // A result closed within two seconds asks nothing.
    app.advance(3s);
    EXPECT_FALSE(app.shows(QVG.translate("how_we_doing")));
    EXPECT_TRUE(isAskedAfterASearch());
    // Having asked once, the app does not ask again at the next result.
    EXPECT_FALSE(isAskedAfterASearch());
}

TEST_F(Journey, ANotificationAboutAMessageOpensTheConversation) {
    // A push without is_msg leaves the conversation closed.
    app.push("Only news", R"({"refreshComplete": true})");
    EXPECT_FALSE(app.find<overlay_inbox>());

    // Two flags in one push: the message is followed, and the congratulation must not appear as
    // well.
    app.push("We have answered", R"({"is_msg": true, "promotionComplete": true})");
    app.savePicture("pushed");
    EXPECT_TRUE(app.find<overlay_inbox>());
    app.back();
    EXPECT_FALSE(app.find<overlay_inbox>());
    app.tap("OK");  // The alert came first, and has waited under the conversation.
    EXPECT_FALSE(app.shows("Congratulations!"));
    // The push has also brought up the menu page, which lies under the conversation.
    EXPECT_TRUE(app.shows(QVG.translate("orbisk_promote")));
}

TEST_F(Journey, TheMenuOpensTheOtherAppsWithTheirPictures) {
    app.tap(QVG.translate("menu"));
    app.tap(QVG.translate("orbisk_promote"));
    app.savePicture("other-apps");
    for (const CrossPromotion& other : QVG.Orbisk_apps) EXPECT_TRUE(app.findPicture(other.id + "_card.png"));
    ASSERT_TRUE(app.findPicture("_cardBanner.png"));

    app.tap(*app.findPicture(QVG.Orbisk_apps[0].id + "_card.png"));
    // Exactly one address was opened, that of the app whose card was tapped.
    EXPECT_THAT(app.openedUrls, testing::ElementsAre(QVG.Orbisk_apps[0].url));
    app.back();
    EXPECT_FALSE(app.find<overlay_orbisk>());
}

TEST(StartUp, ServicesWithoutTheirSettingsStayOff) {
    const auto withoutKeys = [](Settings& settings) {
        settings.Analytics_Key = settings.PUSH_APPID = settings.ORBISK_URL = "";
        // A key alone is not enough to start this service, so half of its settings must count as
        // none.
        settings.EventAnalytics_Key = "but no secret";
    };
    AppDriver app({.shell = {.cloudSave = true}, .adjustSettings = withoutKeys});
    QVG.analytics.logEvent("unheard");

    EXPECT_THAT(outsideClients().analytics.latest(), testing::IsEmpty());
    EXPECT_TRUE(app.hasLogged("ALERT:"));
    EXPECT_FALSE(app.hasLogged("Init:"));
    // Cloud saving stays off although the shell offers it. The next test, where it works, also
    // sets the store to Apple.
    EXPECT_FALSE(QVG.Push || QVG.audio || QVG.CloudSave.set_User_ID);
    EXPECT_FALSE(native().isAlertUp());
}

TEST(StartUp, TheUserIdOfAnEarlierInstallComesBackFromTheCloud) {
    AppDriver app({.shell = {.cloudSave = true},
                   .adjustSettings = [](Settings& settings) { settings.DEVICE_STORE = Store::Apple; }});
    // Works on the same store as the app, so the test can read what the app has saved and then put
    // another id there, as an earlier install would have left it.
    QV_CloudSave cloud(outsideClients().cloudStore);
    EXPECT_EQ(cloud.get_User_ID(), QVG.saveFile["user_id"].textual());
    cloud.set_Value("user_id", "earlier");
    cloud.printAll();
    EXPECT_TRUE(app.hasLogged(R"("user_id": "earlier")"));

    app.restart();
    // The restarted app reports the id from the cloud, although its own record already held a
    // different one.
    EXPECT_THAT(app.wire().sent("apis/person/").front().body, HasSubstr("earlier"));
}

}  // namespace
}  // namespace tessavo
