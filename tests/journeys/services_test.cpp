#include "platform/outside/outside_clients.h"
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
    for (int opens = 1; opens < 10; ++opens) app.resume();
    app.advance(73h);
    EXPECT_FALSE(isAskedAfterASearch());
    app.resume();
    EXPECT_TRUE(isAskedAfterASearch());
    EXPECT_FALSE(isAskedAfterASearch());
}

TEST(StartUp, ServicesWithoutTheirSettingsStayOff) {
    const auto withoutKeys = [](Settings& settings) {
        settings.Analytics_Key = settings.PUSH_APPID = settings.ORBISK_URL = "";
        settings.EventAnalytics_Key = "but no secret";
    };
    AppDriver app({.shell = {.cloudSave = true}, .adjustSettings = withoutKeys});
    QVG.analytics.logEvent("unheard");

    EXPECT_THAT(outsideClients().analytics.latest(), testing::IsEmpty());
    EXPECT_TRUE(app.hasLogged("ALERT:"));
    EXPECT_FALSE(app.hasLogged("Init:"));
    EXPECT_FALSE(QVG.Push || QVG.audio || QVG.CloudSave.set_User_ID);
    EXPECT_FALSE(native().isAlertUp());
}

TEST(StartUp, TheUserIdOfAnEarlierInstallComesBackFromTheCloud) {
    AppDriver app({.shell = {.cloudSave = true},
                   .adjustSettings = [](Settings& settings) { settings.DEVICE_STORE = Store::Apple; }});
    QV_CloudSave cloud(outsideClients().cloudStore);
    EXPECT_EQ(cloud.get_User_ID(), QVG.saveFile["user_id"].textual());
    cloud.set_Value("user_id", "earlier");
    cloud.printAll();
    EXPECT_TRUE(app.hasLogged(R"("user_id": "earlier")"));

    app.restart();
    EXPECT_THAT(app.wire().sent("apis/person/").front().body, HasSubstr("earlier"));
}

}  // namespace
}  // namespace tessavo
