/*
 * Swipes through the stack of help cards and follows the buttons and links that lead on from the
 * help. The fixture supplies the screen and a swipe made of small moves, after which half a second
 * passes so that the cards can travel. Tests then judge a flip by the page number and by where the
 * card titles have ended up. The last test builds a driver of its own, because it needs a
 * different screen.
 */
#include "app/help/overlay_help_cards.h"
#include "app/help/overlay_search_help.h"
#include "app/help/overlay_search_help_mini.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

class HelpCards : public testing::Test {
protected:
    // In steps of `step`, and without resting at the end.
    void swipe(double from, double to, double step) {
        screen.press({from, 480});
        // The quotient stays positive until x reaches `to`, in either direction, so `step` must
        // have the sign of `to - from`; otherwise no move is made. From 400 to 200 by -40 gives
        // five moves.
        for (double x = from; (to - x) / step > 0;) screen.moveTo({x += step, 480});
        screen.release();
        screen.advance(500ms);
    }
    [[nodiscard]] double centerOfCard(std::string_view title) const { return screen.findText(title)->toScreen({}).x; }

    ScreenDriver screen;
};

TEST_F(HelpCards, AFlickOrALongDragFlipsTheStackInACycle) {
    openOnTop<overlay_help_cards>().setPosition(QV_Defaults.screenCenter());
    screen.savePicture("help_cards");
    screen.tap(Point{320, 480});
    swipe(200, 400, 5);
    EXPECT_TRUE(screen.shows("2"));
    EXPECT_NEAR(centerOfCard("Find your hashtags"), 320, 0.01);

    swipe(400, 200, -40);
    EXPECT_TRUE(screen.shows("1"));
    // The card leaves on the side to which the finger moved: left of 0 here, and right of 640
    // after the last swipe.
    EXPECT_LT(centerOfCard("Find your hashtags"), 0);
    EXPECT_NEAR(centerOfCard("Style and copy"), 320, 0.01);

    swipe(50, 600, 5);
    EXPECT_TRUE(screen.shows("2"));
    EXPECT_NEAR(centerOfCard("Find your hashtags"), 320, 0.01);
    EXPECT_GT(centerOfCard("Style and copy"), 640);
}

TEST_F(HelpCards, TheLastCardsButtonCallsBack) {
    int calls = 0;
    openOnTop<card_help_card>({600, 400, card_help_card::Topic::Post, [&] { ++calls; }}).setPosition(320, 480);
    screen.tap("Get started");
    screen.savePicture("help_card");
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpCards, TheTeaserOpensThePageAndTakesItAlong) {
    auto& teaser = openOnTop<overlay_search_help_mini>();
    teaser.setPosition(QV_Defaults.screenCenter());
    screen.savePicture("help_teaser");
    screen.tap("Enter a Base Hashtag");
    EXPECT_TRUE(screen.find<overlay_search_help>());
    // Hiding the teaser must take down the page it opened, though nobody closed that page itself.
    teaser.hide();
    EXPECT_FALSE(screen.find<overlay_search_help>());
}

// Under a notch too, the close button is 20 from both edges of what the user can see.
TEST(SearchHelp, TheCloseButtonStandsInTheSafeCorner) {
    ScreenDriver screen({.screen = kTallScreen});
    screen.open<overlay_search_help>();
    const Box close = screen.find<QV_BackButton>()->screenBounds();
    EXPECT_NEAR(close.left, QV_Defaults.safeLeft + 20, 0.01);
    EXPECT_NEAR(close.top, QV_Defaults.safeTop + 20, 0.01);
    screen.tap(*screen.find<QV_BackButton>());
    screen.settle();
    EXPECT_FALSE(screen.find<overlay_search_help>());
}

}  // namespace
}  // namespace tessavo
