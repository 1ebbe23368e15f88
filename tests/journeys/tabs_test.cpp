/*
 * Walks through the pages behind the tabs: lists and favourites, the profile with its top tags and
 * coins, the daily game and the menu. Several tests restart the app halfway and look again,
 * because what the user has chosen or earned has to come from the saved record and not from a page
 * still in memory.
 */
#include "app/inbox/overlay_inbox.h"
#include "app/search/daily_game.h"
#include "app/tracking/overlay_alertHistory.h"
#include "base/number.h"
#include "client/records/saved.h"
#include "services/Orbisk/overlay_orbisk.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Leaves the Profile page open, and the callers go on from there.
void addAccount(AppDriver& app, std::string_view name) {
    app.tap("Profile");
    app.tap("Add your account");
    app.type(name);
    app.pressReturn();
}

// Copying raises an alert, which would otherwise lie over whatever the caller taps next.
void copyTen(AppDriver& app) {
    app.tapCopy(10);
    app.tap("OK");
}

TEST_F(Journey, AListIsCopiedAndStaysAFavourite) {
    app.tap("Lists");
    app.tap("Travel");
    app.tap("Beach");
    copyTen(app);
    EXPECT_THAT(app.clipboard(), HasSubstr("#beach #sea #ocean"));
    app.tap("Favorite");
    app.back();
    EXPECT_TRUE(app.shows("Your favorites"));

    app.restart();
    app.tap("Lists");
    app.tap("Your favorites");
    app.tap("Beach");
    EXPECT_TRUE(app.shows("Travel / Beach"));
    app.tap("Unfavorite");
    app.back();
    EXPECT_FALSE(app.shows("Your favorites"));
}

TEST_F(Journey, ASelectedTopTagLeadsEverySearch) {
    addAccount(app, "mara.travel");
    app.tap("SELECT");
    app.tap("OK");
    // The space at the end matters: without it, a longer tag that merely begins with the same
    // letters would pass too.
    const std::string lead = "#" + saved::selectedTopTags().begin()->first + " ";
    app.search("#coffee");
    copyTen(app);
    EXPECT_THAT(app.clipboard(), StartsWith(lead));

    app.restart();
    app.tap("Profile");
    EXPECT_TRUE(app.shows("@mara.travel"));
    EXPECT_TRUE(app.shows("SELECTED"));
    app.search("#dog");
    copyTen(app);
    EXPECT_THAT(app.clipboard(), StartsWith(lead));
}

TEST_F(Journey, AWonGameEarnsCoins) {
    // Worked out before the answer is tapped, since winning adds the five coins. A record without
    // coins counts as 0.
    const std::string coins = numberText(saved::coins().value_or(0) + 5);
    const DailyGame game = DailyGame::load();
    // The ranking holds indices into the question's tags, and its first one is the winning answer.
    app.tap(game.question()[game.ranking().front()].id);
    EXPECT_TRUE(app.shows("YOU GOT IT!"));
    addAccount(app, "mara.travel");
    EXPECT_TRUE(app.shows(coins));

    app.restart();
    EXPECT_TRUE(app.shows("YOU GOT IT!"));
    app.tap("Profile");
    // The same sum as before: showing the won game again after a restart must not pay a second
    // time.
    EXPECT_TRUE(app.shows(coins));
}

TEST_F(Journey, TheListsTabIsKeptAndTheProfileTabIsMadeAnew) {
    // Lists and Profile are each visited twice. The counts below tell one list tab that was kept
    // from two profile tabs that were built.
    for (const char* page : {"Lists", "Profile", "Menu", "Lists", "Profile"}) app.tap(page);
    EXPECT_EQ(QVG.instanceCounts["tab_lists"], 1);
    EXPECT_EQ(QVG.instanceCounts["tab_profile"], 2);
    // This text belongs to the list page, which still exists but must be hidden behind the
    // profile.
    EXPECT_FALSE(app.shows("Travel"));
    EXPECT_THAT(app.eventNames(), testing::IsSupersetOf({"viewListTab", "viewProfileTab", "viewMenuTab"}));
}

TEST_F(Journey, TheMenuAndAPushedMessageLeadToTheirPages) {
    QVG.QV_Event_Push.dispatch({.extra = *JsonValue::parse(R"({"is_msg": 1})")});
    app.settle();
    EXPECT_TRUE(app.find<overlay_inbox>());
    app.back();
    // Needs no tap on the menu first, as the pushed message has already brought that page up under
    // the conversation.
    app.tap("Notification log");
    EXPECT_TRUE(app.find<overlay_alertHistory>());
    app.back();
    app.tap("Our other apps");
    EXPECT_TRUE(app.find<overlay_orbisk>());
    app.back();
    app.tap("Rate Tessavo");
    app.tap("Write to us");
    EXPECT_TRUE(app.find<overlay_inbox>());
}

}  // namespace
}  // namespace tessavo
