/*
 * Types into the header's search bar and checks what is searched, when the Search button shows and
 * what opens or closes the field. The header is opened with a callback that collects each search,
 * so tests compare that list as well as the screen and the recorded events. The last test goes
 * through the whole app instead, to see a link refused and the help opened.
 */
#include "app/help/overlay_search_help.h"
#include "app/main_scene/card_header.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kElsewhere{320, 700};

class Header : public testing::Test {
protected:
    Header() { header.setPosition(320, 45); }

    [[nodiscard]] Point buttonPlace() const { return bar.toScreen({250, 0}); }
    // An empty bar at rest reads "Search" itself, so the word counts as the button only while the
    // bar's own text is something else.
    [[nodiscard]] bool showsButton() const { return app.shows("Search") && bar.getText() != "Search"; }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    std::vector<std::string> searched;
    // Members are initialised in the order of declaration: `app` must exist before the header is
    // opened, and the header before its bar can be found.
    card_header& header = openOnTop<card_header>({.search = [this](const auto& text) { searched.push_back(text); }});
    card_searchBar& bar = *app.find<card_searchBar>();
};

TEST_F(Header, WhatIsTypedIsNormalisedAndSearched) {
    // The site saved here is the one named in the search event below.
    QVG.saveFile.set("socialSite", "tiktok");
    app.tap(*app.findPicture("Search.png"));
    app.type("#sea #sun");
    app.pressReturn();
    EXPECT_THAT(searched, ElementsAre("sea,sun"));
    EXPECT_TRUE(app.shows("sea,sun"));
    EXPECT_FALSE(TextField::focused());
    EXPECT_THAT(app.eventNames(), ElementsAre("touchSearchBar", "typeSearchBar", "search:tiktok"));

    app.tap("sea,sun");
    EXPECT_EQ(TextField::focused()->text(), "sea,sun");
    EXPECT_TRUE(showsButton());

    app.search(" # , ");
    // Nothing but separators normalises to no hashtag at all, so the callback is not run a second
    // time.
    EXPECT_EQ(searched.size(), 1);
    EXPECT_EQ(app.eventNames().back(), "search:tiktok");
}

TEST_F(Header, TheButtonComesWithTheSecondCharacterAndSubmitsHoweverLongItIsHeld) {
    app.tap("Search");
    // One character but two bytes in UTF-8, so a count of bytes would bring the button too early.
    app.type("é");
    EXPECT_FALSE(showsButton());
    app.type("a");
    EXPECT_TRUE(showsButton());
    // The icon slides aside with the field, and stays on the screen.
    app.settle();
    EXPECT_GE(app.findPicture("Search.png")->screenBounds().left, QV_Defaults.ScreenLeftX);
    app.pressBackspace();
    EXPECT_FALSE(showsButton());

    app.type("b");
    app.press(buttonPlace());
    // A press this long must still count as a tap on the button when the finger lifts.
    app.advance(1s);
    app.release();
    EXPECT_THAT(searched, ElementsAre("éb"));
}

TEST_F(Header, OnlyATouchOutsideTheFieldClosesIt) {
    app.tap("Search");
    app.type("sea");
    app.tap(*TextField::focused());
    EXPECT_TRUE(bar.isOpen());
    // The icon closes the field and opens it again while the button is still going.
    app.tap(bar.toScreen({-300, 0}));
    EXPECT_TRUE(showsButton());
    app.tap(kElsewhere);
    EXPECT_FALSE(bar.isOpen());
    // Closing keeps the text but does not search for it.
    EXPECT_TRUE(app.shows("sea"));
    EXPECT_THAT(searched, IsEmpty());

    // Closed again while the button is still coming in.
    app.tapAt(bar.toScreen({}));
    app.tap(kElsewhere);
    EXPECT_FALSE(showsButton());
}

TEST_F(Header, TheClosedBarsRightEndOnlyShares) {
    app.tap(buttonPlace());
    // The button's place is dead while the bar is closed: a tap there neither opens the field nor
    // searches.
    EXPECT_FALSE(bar.isOpen());

    int shared = 0;
    header.setOnShare([&] { ++shared; });
    app.tap(*app.findPicture("Share.png"));
    EXPECT_EQ(shared, 1);
    EXPECT_THAT(searched, IsEmpty());
}

TEST_F(Journey, ALinkToAPostIsRefusedWithAWayToTheHelp) {
    app.search("https://instagram.com/p/abc/");
    EXPECT_TRUE(app.shows(QVG.translate("parse_error")));
    // The refused link stays in the bar, where the user can correct it.
    EXPECT_EQ(app.find<card_searchBar>()->getText(), "https://instagram.com/p/abc/");
    EXPECT_THAT(app.eventNames(), Contains("search:instagram"));
    EXPECT_THAT(app.eventNames(), testing::Not(Contains("showSearchHashtag")));

    app.tap("Help");
    EXPECT_TRUE(app.shows("Start with a hashtag"));
    app.back();
    EXPECT_FALSE(app.find<overlay_search_help>());
}

}  // namespace
}  // namespace tessavo
