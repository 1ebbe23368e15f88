/*
 * Follows searches from the bar to the result, the error alert or the history, with the wire
 * standing in for the network. Most tests search through the app driver and then look at three
 * places: the screen, the loading overlay, which must be gone however a search ends, and the
 * history kept for each site. Rules on the wire replace, hold or fail replies where a test needs a
 * certain order or outcome.
 */
#include <fmt/core.h>

#include "app/main_scene/card_searchBar.h"
#include "app/results/overlay_hashtags.h"
#include "app/search/daily_game.h"
#include "app/search/game_chip.h"
#include "app/search/search_history.h"
#include "app/search/tab_search.h"
#include "client/api_connection/signing.h"
#include "client/records/saved.h"
#include "support/app_driver.h"
#include "widgets/popups/overlay_custom_loading.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of getSortedHistory(), so an ElementsAre on the result checks the order too.
std::vector<std::string> historyOf(SocialSite site) {
    std::vector<std::string> texts;
    for (const HistoryEntry& entry : getSortedHistory(site)) texts.push_back(entry.username);
    return texts;
}

TEST_F(Journey, ASearchOpensItsResultAndCanBeRepeatedFromTheHistory) {
    app.search("#travel #food");
    EXPECT_TRUE(app.shows("#travel") && app.shows("#food"));
    EXPECT_FALSE(app.find<overlay_custom_loading>());
    EXPECT_THAT(app.eventNames(), testing::IsSupersetOf({"showSearchHashtag", "search:instagram"}));
    app.back();
    app.advance(1s);
    app.search("@mara.travel");
    EXPECT_TRUE(app.showsPart("Hashtags used by @mara.travel"));
    app.back();
    app.advance(1s);

    // This time every term comes from the cache, so the reply is there before the call has returned.
    app.tap("travel,food");
    EXPECT_TRUE(app.shows("#travel") && app.shows("#food"));
    EXPECT_FALSE(app.find<overlay_custom_loading>());
    app.restart();
    // Three searches leave two entries: the repeated one has moved to the front instead of being
    // added again. The restart shows that the order is saved as well.
    EXPECT_THAT(historyOf(SocialSite::Instagram), ElementsAre("travel,food", "@mara.travel"));
}

TEST_F(Journey, EachSiteHasItsOwnSearchAndHistory) {
    app.tap("TikTok");
    app.search("dog");
    EXPECT_TRUE(app.shows("#dog"));
    EXPECT_EQ(app.wire().sent("/tag/dog").size(), 1);
    app.back();

    app.openSearchBar();
    app.tap("AI");
    app.search("cat");
    EXPECT_TRUE(app.shows("#cat"));

    // Both searches ran on other sites, so an entry here would mean that the histories are mixed.
    EXPECT_THAT(historyOf(SocialSite::Instagram), IsEmpty());
    EXPECT_THAT(historyOf(SocialSite::TikTok), ElementsAre("dog"));
    EXPECT_THAT(historyOf(SocialSite::Ai), ElementsAre("cat"));
}

TEST_F(Journey, AResultWithoutCountsGetsATitleInPlaceOfThePopularityBar) {
    // The doubled braces come out of the formatting as single ones, and only the lone pair in the
    // signature is filled in. The one search in the reply is there with a count of 0, so there is
    // nothing to draw a popularity bar from.
    app.wire().replace("apis/info/v2/", 200,
                       fmt::format(R"({{"data": {{"signature": "{}", "hashtags": ["sun"],
                                                  "searches": [{{"search": "sea", "exists": true, "count": 0}}]}}}})",
                                   sign_return_data({})));
    // The searched text looks like printf conversions, and the first two titles must show it as
    // typed instead of formatting it.
    for (const auto& [site, title] : {std::pair{"tiktok", "Hashtags used with %s%n"},
                                      {"aitags", "AI generated similar tags to %s%n"},
                                      {"instagram", "Click ANALYZE to see this data on this tag."}}) {
        QVG.saveFile.set("socialSite", site);
        QVG.saveFile.set("settings", *JsonValue::parse(R"({"block_local": true})"));
        app.search("%s%n");
        EXPECT_TRUE(app.shows(title)) << site;
        app.back();
    }
}

TEST_F(Journey, ASuggestionOfTheServerIsSearchedWithOneTap) {
    app.openSearchBar();
    app.type("coff");
    app.tap("COFFEE");
    EXPECT_TRUE(app.shows("#coffee"));
}

// Only edits move the list, and the text is matched as it was typed.
TEST_F(Journey, TheSuggestionsOfTheTypedTextOutlastTheField) {
    // Noted before the list opens, since the touch further down has to land where the chip lies
    // beneath it.
    const Point answer = app.centerOf(*app.find<GameChip>());
    app.openSearchBar();
    app.type("#coff");
    ASSERT_TRUE(app.find<overlay_searchList>());
    EXPECT_FALSE(app.shows("COFFEE"));
    // The touch that leaves the field lands on the list, which stays, and must not play the game under it.
    app.tap(answer);
    EXPECT_TRUE(app.find<overlay_searchList>());
    EXPECT_FALSE(DailyGame::load().done());

    // The list is still there when the result closes.
    app.search("coff");
    app.back();
    EXPECT_TRUE(app.shows("COFFEE"));
}

TEST_F(Journey, ASearchWithoutTagsSaysWhyAndIsNotRemembered) {
    // Each kind of empty result has an explanation of its own: an unknown tag, an unknown account,
    // and an account without tags.
    for (const auto& [text, key] : {std::pair{"#nosuchtag", "not_found_explain"},
                                    {"@nosuchaccount", "not_found_account_explain"},
                                    {"@noposts", "not_found_acttags_explain"}}) {
        app.search(text);
        EXPECT_TRUE(app.shows(QVG.translate(key))) << text;
        app.tap("OK");
    }
    // This search must not be reported as an empty one, but its loading overlay has to go all the
    // same.
    app.search("#outage");
    EXPECT_FALSE(app.shows("Nothing found"));
    EXPECT_FALSE(app.find<overlay_custom_loading>());
    // Covers all four searches above, as the history is not cleared between them.
    EXPECT_THAT(historyOf(SocialSite::Instagram), IsEmpty());
}

TEST_F(Journey, ACancelledSearchStaysCancelledAlsoAfterItHasFallenBackToTheServer) {
    // Holding the reply keeps the request to the server open while Cancel is tapped. Once
    // released, it arrives for a search that is over, and may neither open a result nor enter the
    // history.
    app.wire().hold("apis/info/v2/");
    app.search("#loginwall");
    // Without a request under way, the cancel below would prove nothing, so the test stops here.
    ASSERT_EQ(app.wire().sent("apis/info/v2/").size(), 1);
    app.tap(QVG.translate("cancel"));
    app.wire().release();
    app.settle();

    EXPECT_FALSE(app.find<overlay_custom_loading>());
    EXPECT_FALSE(app.find<overlay_hashtags>());
    EXPECT_THAT(historyOf(SocialSite::Instagram), IsEmpty());
}

// Builds its own driver instead of using the fixture, because the network has to fail before the
// app starts.
TEST(Offline, ASearchSaysSoAndWorksOnceTheNetworkIsBack) {
    AppDriver app({.beforeStart = [](AppDriver& app) { app.wire().fail(""); }});
    // Closes the alert that the failed start has already raised, so that the next one seen belongs
    // to the search.
    app.tap("OK");
    app.search("#sea");
    EXPECT_TRUE(app.shows("Network error, please try again."));
    app.tap("OK");

    app.wire().clearRules();
    app.search("#sea");
    EXPECT_TRUE(app.shows("#sea"));
}

TEST_F(Journey, AnyPastedTextIsSearchedAsItStandsOnEverySite) {
    std::string endless;
    // Each letter takes two bytes in UTF-8, so the text is 10,000 letters but 20,000 bytes long.
    for (int letter = 0; letter < 10'000; ++letter) endless += "é";
    for (const char* site : {"instagram", "tiktok", "aitags"}) {
        QVG.saveFile.set("socialSite", site);
        for (const std::string& text : {std::string("%s%n"), std::string("😀<b>"), std::string("سفر"), endless}) {
            // substr() counts bytes: 20 of them are ten whole letters of the endless text, and the
            // other texts are shorter than that.
            SCOPED_TRACE(site + (": " + text.substr(0, 20)));
            app.openSearchBar();
            app.paste("#" + text + "\n");
            app.pressReturn();
            // The bar has dropped the leading # and the line break that were pasted around the
            // text, and nothing else.
            EXPECT_EQ(app.find<card_searchBar>()->getText(), text);
            EXPECT_FALSE(app.find<overlay_custom_loading>());
            // Either answer will do; what matters is that the search ends and that the text is not
            // altered on its way to the title.
            EXPECT_TRUE(app.shows("#" + text) || app.shows("Nothing found"));
            app.back();
        }
    }
}

TEST_F(Journey, ALongTextWithATagInItGetsThatTagsResult) {
    app.tap("AI");
    app.advance(1s);
    app.openSearchBar();
    app.paste("#coffee #" + std::string(10'000, 'w'));
    app.pressReturn();
    app.savePicture("long_search");
    EXPECT_TRUE(app.shows("#coffee"));
    // At most 131 characters may stand between "coffee: " and the dots, so the 10,000 letters must
    // have been cut.
    EXPECT_THAT(app.texts(), testing::Contains(testing::MatchesRegex("coffee: .{1,130}w\\.\\.\\.")));
}

TEST_F(Journey, AnOwnAccountThatIsEnteredOverAResultGivesANewSearchTab) {
    // The handle turns false once its tab is destroyed. The tab found at the end is therefore a
    // new one and not the old one kept.
    const Handle<tab_search> before = *app.find<tab_search>();
    app.search("sea");
    saved::setUserProfile({{.search = "mara"}});
    app.back();
    EXPECT_FALSE(before);
    EXPECT_TRUE(app.find<tab_search>());
}

}  // namespace
}  // namespace tessavo
