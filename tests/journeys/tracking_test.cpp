/*
 * Follows tracked and trending tags between the cards, the result of a search and the overlays
 * that list them. The two helpers bring the app back to the cards after each result, since the
 * taps that follow need them uncovered.
 */
#include "app/results/overlay_hashtags.h"
#include "app/tracking/overlay_tracking.h"
#include "app/tracking/overlay_trending.h"
#include "client/records/saved.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

// The suggestions lie over the cards until the search bar is empty again.
void returnToCards(AppDriver& app) {
    app.back();
    app.openSearchBar();
    TextField::dismissKeyboard();
}

// Starts from the search bar and ends at the cards, so that calls can follow one another.
void track(AppDriver& app, const std::string& tag) {
    app.search(tag);
    app.tap("TRACK");
    app.tap("CLOSE");
    returnToCards(app);
}

TEST_F(Journey, ATrackedTagShowsOnTheCardAndThePageWithItsAlerts) {
    app.search("#travel");
    app.tap("TRACK");
    EXPECT_TRUE(app.shows("You are now tracking"));
    // Switches the alerts off, which the configuration page has to show after the restart.
    app.tap(*app.findPicture("toggle_on.png"));
    app.tap("CLOSE");
    returnToCards(app);
    EXPECT_TRUE(app.showsPart("%"));

    app.restart();
    app.tap("TRACKING");
    EXPECT_TRUE(app.shows("TRACKING 1"));
    app.tap("Configure Alerts");
    EXPECT_TRUE(app.findPicture("toggle_off.png"));
    app.back();

    app.tap("#travel");
    EXPECT_TRUE(app.shows("UNTRACK"));
    app.back();
    // Closing the result leads back to the tracking page that it was opened from.
    EXPECT_TRUE(app.find<overlay_tracking>());
}

TEST_F(Journey, UntrackingMakesRoomWithinTheQuota) {
    // Fills the quota of five, so that the sixth tag below is refused.
    for (const char* tag : {"#travel", "#food", "#dog", "#coffee", "#art"}) track(app, tag);
    app.search("#sea");
    app.tap("TRACK");
    EXPECT_TRUE(app.showsPart("Can only track 5 hashtags"));
    app.tap("Cancel");
    returnToCards(app);

    app.tap("dog");
    app.tap("UNTRACK");
    app.tap("Yes");
    app.back();
    // With one of the five gone, the tag that was refused now fits, and the count is five again.
    track(app, "#sea");
    app.tap("TRACKING");
    EXPECT_TRUE(app.shows("TRACKING 5"));
    EXPECT_THAT(saved::promotions(), testing::Contains(testing::Field(&TrackedTag::id, "sea")));
}

TEST_F(Journey, ATrendingRowSearchesItsTag) {
    // Index 2 is the third row; its name on screen and the text it searches for are separate
    // values.
    const TrendingTag third = saved::trending().at(2).tag;
    app.tap("TRENDING");
    app.tap(third.shownName());
    EXPECT_TRUE(app.find<overlay_hashtags>());
    EXPECT_FALSE(app.wire().sent(third.search).empty());
    app.back();
    EXPECT_FALSE(app.find<overlay_hashtags>());
    EXPECT_TRUE(app.find<overlay_trending>());
}

}  // namespace
}  // namespace tessavo
