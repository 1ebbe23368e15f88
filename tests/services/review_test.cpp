/*
 * Tests the two review prompts, which share the system's review sheet and a popup of their own.
 * The fixture catches the analytics, and most tests read the course of a prompt from the actions
 * reported there. Opens and age are written straight into the save record, and longer waits are
 * made by advancing the clock.
 */
#include "framework/QV_Utils/time_format.h"
#include "platform/device/device.h"
#include "services/review/QV_Review.h"
#include "services/review/QV_SmartReview.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CountingSheet : ReviewSheet {
    [[nodiscard]] std::string systemVersion() const override { return version; }
    void request() override { ++requests; }

    std::string version = "17.5.1";
    int requests = 0;
};

class Review : public testing::Test {
protected:
    static constexpr std::int64_t kThreeDays = 72 * kSecondsPerHour;

    Review() {
        QVG.analytics.send = [this](const std::string& name, const AnalyticsLog::Params& params) {
            // Checked for every action in every test, so the event name and the store must stay
            // the same, even where the device type is set to `ios`.
            EXPECT_EQ(name + " " + params.at("device"), "App Review google");
            actions.push_back(params.at("action"));
        };
    }

    void promptAfter(int opens, std::int64_t age) {
        QVG.saveFile.set("times_opened", opens);
        QVG.saveFile.set("create_date", app.epochSeconds() - age);
        prompt();
    }
    void prompt() {
        QV_Review::prompt_review(sheet);
        app.settle();
    }
    // Empties the list too, so each check sees only the actions since the last one.
    std::vector<std::string> takeActions() { return std::exchange(actions, {}); }

    ScreenDriver app;
    CountingSheet sheet;
    std::vector<std::string> actions;
};

TEST_F(Review, ComesOnlyBeyondBothThresholdsAndThenRestsForHalfAYear) {
    prompt();
    // Both limits are exclusive: 10 opens are too few at any age, and 11 are not enough at exactly
    // 72 hours.
    promptAfter(10, kThreeDays + 1);
    promptAfter(11, kThreeDays);
    EXPECT_THAT(takeActions(), IsEmpty());

    promptAfter(11, kThreeDays + 1);
    app.back();
    EXPECT_THAT(takeActions(), ElementsAre("prompted", "no thanks"));

    // Still one minute short of 183 days since the last prompt; the two minutes below go past it.
    app.advance(183 * 24h - 1min);
    prompt();
    EXPECT_THAT(takeActions(), IsEmpty());
    app.advance(2min);
    prompt();
    app.tap(QVG.translate("sure"));
    EXPECT_THAT(takeActions(), ElementsAre("prompted", "accepted"));
    EXPECT_THAT(app.openedUrls, ElementsAre(testing::EndsWith(setup.ANDROID_PACKAGE_NAME)));
}

TEST_F(Review, ANewEnoughApplePhoneGetsTheSystemSheetEveryTime) {
    QV_Defaults.DEVICE_TYPE = "ios";
    // Versions must be compared number by number: as text, 9.3.5 would come after 10.3. The new
    // ones expect 2 sheets because both prompts of a round ask for one, with no rest between them.
    for (const auto& [version, sheets] : {std::pair{"9.3.5", 0}, {"10.2.1", 0}, {"10.3", 2}, {"17.5.1", 2}}) {
        sheet.version = version;
        promptAfter(11, kThreeDays + 1);
        prompt();
        EXPECT_EQ(std::exchange(sheet.requests, 0), sheets) << version;
        EXPECT_EQ(takeActions().front(), sheets ? "prompted iOS 13 and up" : "prompted");
        app.back();
        takeActions();
    }
}

TEST_F(Review, TheSmartPromptCountsItsOwnOpensAndKeepsItsInterval) {
    QV_Defaults.DEVICE_TYPE = "ios";
    QV_SmartReview smart(sheet);
    // No open has been counted yet, so this asks for nothing.
    smart.smart_prompt();
    device().systemEvent.dispatch(SystemEvent::Start);
    // `Start` counts as the first open and each `Resume` as another. The prompts at 1 to 10 opens
    // stay silent, and the loop leaves the count at 11.
    for (int opens = 1; opens <= 10; ++opens) {
        smart.smart_prompt();
        device().systemEvent.dispatch(SystemEvent::Suspend);
        device().systemEvent.dispatch(SystemEvent::Resume);
    }
    EXPECT_EQ(sheet.requests, 0);
    // The 11th open brings the first sheet. After exactly 120 days even a priority prompt is
    // refused, and one second later the second sheet comes.
    smart.smart_prompt();
    app.advance(120 * 24h);
    smart.smart_prompt(true);
    EXPECT_EQ(sheet.requests, 1);
    app.advance(1s);
    smart.smart_prompt();
    EXPECT_EQ(sheet.requests, 2);
}

TEST_F(Review, PrioritySkipsTheCountAndLeavesTheOtherPromptsDateAlone) {
    QVG.saveFile.set("create_date", 5);
    // The object is gone at the end of this statement, while its popup is still open. The answer
    // below must work without it.
    QV_SmartReview(sheet).smart_prompt(true);
    app.settle();
    app.tap(QVG.translate("no_thanks"));
    EXPECT_THAT(actions, ElementsAre("prompted", "no thanks"));
    EXPECT_EQ(QVG.saveFile["create_date"].integer(), 5);
}

}  // namespace
}  // namespace tessavo
