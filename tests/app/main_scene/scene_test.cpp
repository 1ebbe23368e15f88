/*
 * Starts the whole app and checks the main scene: repair of the save record, layout of the header,
 * choice of site and switching between tabs. Tests that need a particular save record or screen
 * build their own driver, the others use the `Journey` fixture. Handles tell whether a scene or
 * tab was kept or replaced, since they turn false once their object is gone. The selected tab is
 * read from the footer.
 */
#include "app/main_scene/card_footer.h"
#include "app/main_scene/card_searchBar.h"
#include "app/search/tab_search.h"
#include "client/records/saved.h"
#include "platform/display/scenes.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

FooterPage selectedTab(const AppDriver& app) {
    return app.find<card_footer>()->getTabName();
}

TEST(MainScene, ADamagedSaveRecordIsRepaired) {
    AppDriver app({.saveFile = R"({"coins": "12", "history": 3, "trending": "x", "socialSite": 2, "colorScheme": "2",
                                   "autocomplete": [{"id": "stale"}], "accountsTracked": 4})",
                   .beforeStart = [](AppDriver& app) { app.wire().hold(""); }});
    // A number in quotes is not converted: "12" coins become 0 and scheme "2" becomes 1, while the
    // sound 4 is kept.
    EXPECT_EQ(QVG.saveFile["coins"].number(), 0);
    EXPECT_EQ(QVG.saveFile["accountsTracked"].number(), 4);
    EXPECT_EQ(QVG.saveFile["socialSite"].text(), "instagram");
    EXPECT_EQ(QVG.saveFile["colorScheme"].number(), 1);
    for (const char* key : {"history", "historyTiktok", "historyAI", "trending", "promotions", "autocomplete"}) {
        EXPECT_TRUE(QVG.saveFile[key].isTable() && QVG.saveFile[key].size() == 0) << key;
    }

    app.wire().release();
    app.settle();
    // The stale entry was cleared by the repair, so whatever is here now came with the released
    // replies.
    EXPECT_FALSE(saved::autocomplete().empty());
}

// Under the inset the header is 65 high, but never so low that its search bar would begin above the screen.
TEST(MainScene, TheHeaderKeepsItsBarOnTheScreen) {
    for (const Screen& screen : {Screen{{640, 960}}, kTallScreen}) {
        AppDriver app({.screen = screen});
        const Box bar = app.find<card_searchBar>()->screenBounds();
        const double headerHeight = app.find<tab_search>()->screenBounds().top - QV_Defaults.ScreenTopY;
        EXPECT_DOUBLE_EQ(headerHeight, screen.safeInsets.top > 0 ? 65 + QV_Defaults.topInset : 70);
        // The bar begins 70 above the header's lower edge. With an inset of 40 the header is 105
        // high and the bar starts at 35; with an inset below 5 the sum would fall above the
        // screen.
        EXPECT_NEAR(bar.top, QV_Defaults.ScreenTopY + headerHeight - 70, 0.01);
        EXPECT_GE(bar.top, QV_Defaults.ScreenTopY);
    }
}

TEST(MainScene, AnUnknownSiteIsInstagram) {
    AppDriver app({.saveFile = R"({"socialSite": "elsewhere"})"});
    EXPECT_EQ(app.findText("Instagram")->color(), setup.COLOR_ACCENT);
    app.tap("TikTok");
    EXPECT_EQ(app.findText("TikTok")->color(), setup.COLOR_ACCENT);
}

TEST_F(Journey, TheFooterAnnouncesOnlyNewSelections) {
    std::vector<std::string> announced;
    QVG.QV_Event_footer.listen(app.lifetime(), [&](const FooterEvent& event) {
        if (event.phase == FooterEvent::Phase::Selected) announced.push_back(event.title);
    });
    app.tap("Lists");
    // Lists is already selected, so this tap must not be announced.
    app.tap(*app.findPicture("bar_icon_lists.png"));
    EXPECT_FALSE(app.find<tab_search>());

    // Opening the search bar from another tab brings back the Search tab, which is the second
    // announcement.
    app.openSearchBar();
    app.type("sea");
    EXPECT_TRUE(app.find<overlay_searchList>());
    EXPECT_THAT(announced, ElementsAre("Hashtag Lists", "Search"));
}

TEST_F(Journey, TheSearchTabIsKeptUntilTheOwnAccountChanges) {
    const Handle<tab_search> first = *app.find<tab_search>();
    app.tap("Menu");
    app.tap(*app.findPicture("bar_icon_search.png"));
    EXPECT_EQ(app.find<tab_search>(), first.get());

    app.tap("Menu");
    // Changed while Menu is showing; the old search tab is found to be gone on the return to
    // Search.
    saved::setUserProfile({{.search = "mara"}});
    app.tap(*app.findPicture("bar_icon_search.png"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(app.find<tab_search>());
}

TEST_F(Journey, ANewSchemeRebuildsTheSceneOnTheSameTab) {
    const Handle<Group> before = *scenes().currentScene();
    app.tap("Instagram");
    // Instagram was the site already, so the tap must leave the scene standing.
    EXPECT_TRUE(before);

    app.tap("AI");
    EXPECT_FALSE(before);
    EXPECT_EQ(QVG.saveFile["socialSite"].text(), "aitags");
    EXPECT_TRUE(app.showsPart("AI generated tags"));
    app.restart();
    EXPECT_EQ(setup.COLOR_SCHEME, ColorScheme::Ai);

    app.tap("Lists");
    // The scheme is Ai already; setting it again must not throw the user off the Lists tab.
    setup.setColorScheme(ColorScheme::Ai);
    app.settle();
    EXPECT_EQ(selectedTab(app), FooterPage::Lists);
}

TEST_F(Journey, OnlyAPushAboutAMessageLeavesTheTab) {
    for (const char* extra : {"null", "7", "{}", R"({"is_msg": false})"}) {
        QVG.QV_Event_Push.dispatch({.extra = *JsonValue::parse(extra)});
        EXPECT_EQ(selectedTab(app), FooterPage::Search) << extra;
    }
    // The number 0 counts as a message, unlike false, null or a missing `is_msg`.
    QVG.QV_Event_Push.dispatch({.extra = *JsonValue::parse(R"({"is_msg": 0})")});
    EXPECT_EQ(selectedTab(app), FooterPage::Menu);
}

}  // namespace
}  // namespace tessavo
