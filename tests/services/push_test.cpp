/*
 * Delivers push notifications through the local push client and checks the alert, the opened link,
 * the saved ids and the event that listeners get. The fixture listens to `QV_Event_Push` for each
 * test and keeps what it hears. `deliver` settles the app, so an alert is on the screen when it
 * returns.
 */
#include "platform/outside/outside_clients.h"
#include "services/QV_Push.h"
#include "support/online_driver.h"
#include "support/parsed.h"
#include "widgets/popups/QV_Alert.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Push : public testing::Test {
protected:
    Push() {
        QVG.QV_Event_Push.listen(app.lifetime(), [this](const PushEvent& event) { heard.push_back(event); });
    }

    void deliver(std::string_view data) {
        service.deliver({"Hello", parsed(data)});
        app.settle();
    }

    OnlineDriver app;
    LocalPush& service = outsideClients().push;
    QV_Push push{service};
    std::vector<PushEvent> heard;
};

TEST_F(Push, TheFirstKeyThatIsSetChoosesTheAlertAndEveryNotificationIsPassedOn) {
    // The number 0 counts as set, so `discount` wins in the first case, but `false` does not, so
    // `bonusCredits` wins in the second. The order of the keys in the data plays no part:
    // `discount` comes after `serverPush` there. `rewardComplete` shows nothing and still keeps
    // `specialMessage` from showing.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {R"({"serverPush": 1, "discount": 0})", {"Discount!", "Hello", "OK"}},
        {R"({"discount": false, "bonusCredits": "5"})", {"Bonus Credits!", "Hello", "OK"}},
        {R"({"actionSelected": 7})", {"Button Pressed!", "ButtonID:7", "OK"}},
        {R"({"actionSelected": [true]})", {"Button Pressed!", "ButtonID:[true]", "OK"}},
        {R"({"rewardComplete": 1, "specialMessage": 1})", {}},
        {R"({"specialMessage": 1, "specialMessage_title": "News"})", {"News", "Hello", "OK"}},
        {R"({"specialMessage": 1, "specialMessage_title": {}})", {"Hello", "OK"}},
        {R"({"serverPush": 1, "title": [], "accept_button": "Go"})", {"Check out this link", "Hello", "Go", "Cancel"}},
        {R"({"promotionFail": 1, "promotionComplete": 1})", {"Sorry :( ", "Hello", "Try again"}},
        {R"({"promotionComplete": 1})", {"Congratulations!", "Hello", "OK"}},
        {R"({"refreshComplete": 1})", {}},
        {R"(["discount"])", {}},
        {"null", {}},
    };
    for (const auto& [data, expected] : cases) {
        deliver(data);
        auto texts = app.texts();
        // An alert without a title may still have an empty text for it, which is no part of the
        // comparison.
        std::erase(texts, "");
        EXPECT_THAT(texts, testing::UnorderedElementsAreArray(expected)) << data;
        // Closes the alert, so that its texts are not found again in the next case.
        app.back();
    }
    // Data that shows no alert, even a bare list or null, is still passed on.
    ASSERT_EQ(heard.size(), std::size(cases));
    EXPECT_TRUE(heard.front().extra["serverPush"].present());
    EXPECT_FALSE(heard.back().extra.view().present());
}

TEST_F(Push, OnlyTheFirstButtonOpensALinkAndOnlyAWebLink) {
    constexpr auto kOffer = R"({"serverPush": true, "url": "https://example.com/offer"})";
    deliver(kOffer);
    // The data names no button, so the listener sees the default text already filled in.
    EXPECT_EQ(heard.back().extra["accept_button"].text(), "Get This!");
    app.tap("Cancel");
    deliver(kOffer);
    app.back();
    // The button still closes the alert when the link is absent or is not a web address; it just
    // opens nothing.
    for (const auto* data : {R"({"serverPush": 1})", R"({"serverPush": 1, "url": "file:///etc/passwd"})"}) {
        deliver(data);
        app.tap("Get This!");
    }
    EXPECT_THAT(app.openedUrls, IsEmpty());

    deliver(kOffer);
    app.tap("Get This!");
    EXPECT_THAT(app.openedUrls, ElementsAre("https://example.com/offer"));
    EXPECT_FALSE(app.find<QV_Alert>());
}

TEST_F(Push, TheIdsAreSavedAndSentAndOnlyATokenTagsTheDevice) {
    app.settle();
    const std::string playerId = QVG.saveFile["gameThriveID"].text().value();
    ASSERT_EQ(app.wire().sent("apis/person/").size(), 1U);
    EXPECT_THAT(app.wire().sent("apis/person/")[0].body, testing::HasSubstr(playerId));
    // An id alone does not mean that the user has accepted notifications. That takes a token,
    // which arrives only with the dispatch below.
    EXPECT_EQ(QVG.saveFile["acceptedPush"].flag(), false);
    EXPECT_THAT(service.tags(), IsEmpty());

    service.idsAvailable.dispatch({"player", "token"});
    EXPECT_EQ(QVG.saveFile["acceptedPush"].flag(), true);
    EXPECT_THAT(service.tags(), ElementsAre(testing::Pair("Device", "android")));
}

}  // namespace
}  // namespace tessavo
