/*
 * Checks how work behind a loading screen begins, is replaced and ends, on the test's own clock.
 * The fixture ties the work to a child of the app's lifetime, so that a test can end the owner
 * alone, and counts the close callbacks in `closed`. The last test opens the screen directly,
 * without `LoadingWork`.
 */
#include "widgets/behaviours/loading_work.h"

#include "support/screen_driver.h"
#include "widgets/kit/QV_BackButton.h"
#include "widgets/popups/overlay_custom_loading.h"

namespace tessavo {
namespace {

class Loading : public testing::Test {
protected:
    [[nodiscard]] double barLength() const { return app.find<overlay_custom_loading>()->bar().xScale(); }
    [[nodiscard]] std::size_t screens() const { return app.findAll<overlay_custom_loading>().size(); }

    ScreenDriver app;
    const Lifetime owner = app.lifetime().child();
    int closed = 0;
    LoadingWork work{owner, [this] { ++closed; }};
};

TEST_F(Loading, KeepsTouchesOffFromTheStartAndClosesOnceAfterTheReply) {
    int taps = 0;
    // Larger than the 640 by 960 screen, so a touch that slips through anywhere is counted.
    stage().sceneLayer().add<Rect>({2000, 2000}).onTap([&] { ++taps; });
    work.begin();
    app.tapAt({320, 480});
    EXPECT_FALSE(app.shows(QVG.translate("loading")));
    app.advance(6s);
    EXPECT_TRUE(app.shows(QVG.translate("loading")));
    EXPECT_NEAR(barLength(), 0.44 * 640, 5);

    work.complete();
    // A touch where the back arrow stands and a second `complete`, both while the screen is
    // closing, must not close it again.
    app.tapAt({20, 30});
    work.complete();
    app.advance(350ms);
    EXPECT_EQ(screens(), 0U);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(Loading, NewWorkReplacesTheOldOnTheSameScreen) {
    const Lifetime first = work.begin();
    app.advance(20s);
    const Lifetime second = work.begin();
    EXPECT_FALSE(first.alive());
    // The time counts from the second `begin`: 26.2 seconds after the first, the bar is back near
    // 0.44 * 640 = 281.6, where six seconds of fresh work bring it.
    app.advance(6200ms);
    EXPECT_NEAR(barLength(), 0.44 * 640, 5);
    EXPECT_EQ(screens(), 1U);
    EXPECT_TRUE(second.alive());
    EXPECT_EQ(closed, 0);
}

TEST_F(Loading, ACancelEndsTheWorkAtOnce) {
    for (const bool byArrow : {true, false}) {
        const Lifetime request = work.begin();
        // The words are not there from the start, and `centerOf` needs the text to be found.
        app.advance(1s);
        app.tapAt(byArrow ? Point{20, 30} : ScreenDriver::centerOf(*app.findText(QVG.translate("cancel"))));
        EXPECT_FALSE(request.alive());
        work.complete();  // A reply that was already on its way.
        app.settle();
        EXPECT_EQ(screens(), 0U);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(Loading, WorkBegunFromAReplyOutlivesTheClosingScreenButNotTheOwner) {
    work.begin();
    work.complete();
    // Begun while the old screen is closing, this work goes on without a screen and must survive
    // that closing.
    const Lifetime again = work.begin();
    app.settle();
    EXPECT_EQ(screens(), 0U);
    EXPECT_TRUE(again.alive());

    const Lifetime last = work.begin();
    // The owner's end takes work and screen with it but does not call back, so `closed` keeps the
    // one from `complete`.
    owner.end();
    EXPECT_FALSE(last.alive());
    EXPECT_EQ(screens(), 0U);
    EXPECT_EQ(closed, 1);
}

TEST(LoadingScreen, ShowsItsTipsInTurnClearOfItsWords) {
    for (const Screen& screen : {Screen{{640, 960}}, kTallScreen}) {
        const bool tall = screen.size == kTallScreen.size;
        ScreenDriver app({.screen = screen, .language = tall ? "de" : "en"});
        // Both saved numbers lie outside 1 to 5. Each must lead to tip 1, and after tip 5 the
        // count starts over.
        QVG.saveFile.set("tip", tall ? 99 : -3);
        for (const int tip : {1, 2, 3, 4, 5, 1}) {
            auto& loading = openOnTop<overlay_custom_loading>();
            loading.show();
            loading.animate();
            app.advance(1s);
            const Shape* picture = app.findPicture("tip_" + std::to_string(tip) + ".png");
            ASSERT_TRUE(picture) << tip;
            EXPECT_LT(picture->screenBounds().bottom, app.findText(QVG.translate("loading"))->screenBounds().top);
            // "Cancel" stands just right of the button's middle; "Abbrechen" is moved right until it clears the arrow.
            const Box cancel = app.findText(QVG.translate("cancel"))->screenBounds();
            EXPECT_GE(cancel.left, app.findPicture("button_large_greater.png")->screenBounds().right);
            if (!tall) {
                EXPECT_NEAR(cancel.center().x, app.find<QV_BackButton>()->screenBounds().right - 5, 0.5);
            }
            if (tip == 2) app.savePicture(tall ? "loading_tall" : "loading");
            loading.clean();
        }
    }
}

}  // namespace
}  // namespace tessavo
