#include "app/search/tab_search.h"

#include <fmt/core.h>

#include "app/tracking/overlay_tracking_mini.h"
#include "client/api_connection/api_connection.h"
#include "client/api_connection/signing.h"
#include "client/records/saved.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tab alone on a blank scene, with the live client.
class SearchTab : public testing::Test {
protected:
    tab_search& openTab() {
        auto& tab = openOnTop<tab_search>({.search = [this](const std::string& text) { searched.push_back(text); }});
        tab.setPosition(QV_Defaults.screenCenter());
        tab.show();
        app.settle();
        return tab;
    }

    void edit(std::string text) {
        QVG.QV_Event_keyboard.dispatch({.phase = InputPhase::Editing, .text = std::move(text)});
        app.settle();
    }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    std::vector<std::string> searched;
};

TEST_F(SearchTab, TheHistoryKeepsItsTwentyNewestInTwoRows) {
    QVG.saveFile.set("history", *JsonValue::parse(R"({"1": 7, "2": {"timestamp": 2}})"));
    for (int i = 1; i <= 25; ++i) {
        addToHistory(fmt::format("tag{}", i), SocialSite::Instagram);
        app.advance(1s);
    }
    addToHistory("tag7", SocialSite::Instagram);
    openTab();

    const auto chips = app.findAll<card_history>();
    ASSERT_EQ(chips.size(), 20);
    EXPECT_FALSE(app.shows("tag5"));
    EXPECT_EQ(QVG.saveFile["history"].dump().find("tag5"), std::string::npos);
    const auto placeOf = [&](std::string_view text) { return app.centerOf(*app.findText(text)); };
    EXPECT_LT(placeOf("tag7").y, placeOf("tag25").y);
    EXPECT_EQ(placeOf("tag7").y, placeOf("tag24").y);
    EXPECT_DOUBLE_EQ(chips[2]->left(), chips[0]->right() + 20);

    app.drag(placeOf("tag24"), placeOf("tag24") - Point{100, 0});
    EXPECT_THAT(searched, IsEmpty());
    app.tap("tag6");
    EXPECT_THAT(searched, ElementsAre("tag6"));
    EXPECT_EQ(app.eventNames().back(), "Recent Tag Clicked");
}

TEST_F(SearchTab, AShortenedChipSearchesItsWholeText) {
    const std::string longest(39, 'i');
    addToHistory(longest, SocialSite::Instagram);
    app.advance(1s);
    addToHistory(longest + "é", SocialSite::Instagram);
    openTab();

    EXPECT_TRUE(app.shows(longest));
    app.tap(std::string(37, 'i') + "...");
    EXPECT_THAT(searched, ElementsAre(longest + "é"));
}

TEST_F(SearchTab, SuggestionsFollowTheTypedTextWhileTheTabIsShown) {
    auto& tab = openTab();
    std::vector<AutocompleteItem> items{{.id = "shop", .is_user = true, .result_count = 1500}, {.id = "sea"}};
    items.resize(1000, {.id = "shopping" + std::string(22, 'x')});
    tab.setSuggestions(std::make_shared<Suggestions>(items));

    edit("é");
    EXPECT_FALSE(app.find<overlay_searchList>());
    edit("sh");
    EXPECT_TRUE(app.shows("1.5K"));
    EXPECT_TRUE(app.shows("SHOPPING" + std::string(19, 'X') + "..."));
    EXPECT_FALSE(app.shows("SEA"));
    EXPECT_LT(app.findAll<card_searchItem>().size(), 15);

    tab.hide();
    edit("");
    tab.show();
    QVG.QV_Event_keyboard.dispatch({.phase = InputPhase::Submitted});
    app.tap("@SHOP");
    EXPECT_THAT(searched, ElementsAre("@shop"));
    EXPECT_EQ(app.eventNames().back(), "clickSuggestedTag");
    EXPECT_FALSE(app.find<overlay_searchList>());

    edit("se");
    EXPECT_TRUE(app.shows("SEA"));
    edit("s");
    EXPECT_FALSE(app.find<overlay_searchList>());

    // The text is matched as it was typed, sign and all, and only editing moves the list.
    edit("#sh");
    for (const InputPhase phase : {InputPhase::Submitted, InputPhase::Ended}) {
        QVG.QV_Event_keyboard.dispatch({.phase = phase, .text = "#sh"});
    }
    app.settle();
    EXPECT_TRUE(app.shows(QVG.translate("suggested")));
    EXPECT_FALSE(app.find<card_searchItem>());
}

TEST_F(SearchTab, TheColumnIsStackedAgainWhenTheTrackingCardGrows) {
    auto& tab = openTab();
    const auto& card = *app.find<overlay_tracking_mini>();
    const Box before = card.bounds();
    const double lengthBefore = app.find<InstagramColumn>()->scrollLength();
    for (const char* tag : {"travelphotography", "naturephotography", "foodphotography"}) {
        QVG.API->create_promotion(app.lifetime(), {.scrape_id = tag});
        app.settle();
    }
    tab.refresh();
    app.settle();

    EXPECT_GT(card.height(), before.height());
    EXPECT_NEAR(card.top(), before.top, 0.01);
    EXPECT_NEAR(app.find<InstagramColumn>()->scrollLength(), lengthBefore + card.height() - before.height(), 0.01);
}

TEST_F(SearchTab, OnlyRepliesWithTheirListsChangeTheSaveRecord) {
    QVG.API->create_promotion(app.lifetime(), {.scrape_id = "sea"});
    app.settle();
    openTab().hide();
    const auto stored = [] {
        return std::vector{QVG.saveFile["promotions"].dump(), QVG.saveFile["events"].dump(),
                           QVG.saveFile["accountsTracked"].dump(), QVG.saveFile["trending"].dump()};
    };
    const auto before = stored();
    EXPECT_EQ(saved::promotions().size(), 1);
    EXPECT_EQ(QVG.saveFile["accountsTracked"].number(), 1);
    EXPECT_THAT(saved::trending(), testing::Not(IsEmpty()));

    const std::string withoutList = fmt::format(R"({{"data": {{"signature": "{}"}}}})", sign_return_data({}));
    for (const std::string& reply : {withoutList, std::string(R"({"error": {"code": 400}})")}) {
        app.wire().forgetSent();
        app.wire().replace("apis/promote/", 200, reply);
        app.wire().replace("apis/trending/", 200, reply);
        app.resume();
        EXPECT_EQ(app.wire().sent("apis/promote/").size(), 1);
        EXPECT_EQ(stored(), before);
        EXPECT_FALSE(native().isAlertUp());
    }
}

}  // namespace
}  // namespace tessavo
