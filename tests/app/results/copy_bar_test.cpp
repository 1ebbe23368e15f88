#include "app/results/overlay_copy.h"
#include "app/results/result_fixture.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

class CopyBar : public ResultFixture {
protected:
    CopyBar() {
        QVG.favorite_changed.listen(app.lifetime(), [this] { heard.emplace_back("changed"); });
    }

    void openBar(std::string category = "") {
        const auto caption = [this](int count) {
            return Caption{std::to_string(count) + " tags", themeCount, count - themeCount};
        };
        const auto report = [this](std::optional<bool> isFave) {
            heard.emplace_back(!isFave ? "live" : *isFave ? "on" : "off");
        };
        bar.clean();
        bar = openOnTop<overlay_copy>(app.lifetime(), {caption, report, std::move(category), "Vegan"});
        bar->setPosition(QV_Defaults.screenCenter());
    }

    Handle<overlay_copy> bar;
    int themeCount = 0;
    std::vector<std::string> heard;
};

TEST_F(CopyBar, EachCopyIsConfirmedForFiveSecondsOfItsOwn) {
    openBar();
    app.tapCopy(15);
    EXPECT_EQ(app.clipboard(), "15 tags");
    EXPECT_TRUE(app.shows("Hashtags on your clipboard: 15\n\n" + QVG.translate("go_open_ig")));
    app.advance(3s);
    app.back();

    themeCount = 2;
    app.tapCopy(25);
    app.advance(4s);
    EXPECT_TRUE(app.shows("Top 25 copied"));
    EXPECT_TRUE(app.showsPart("2 from your theme and 23 from the list"));
    app.advance(1200ms);
    EXPECT_FALSE(app.shows("Top 25 copied"));
}

TEST_F(CopyBar, ADragScrollsToTheFavouriteTileAndCopiesNothing) {
    openBar();
    native().setClipboard("before");
    const Point tile = app.centerOf(*app.findPicture("logo_30.png"));
    app.drag(tile, tile - Point{200, 0});
    EXPECT_EQ(app.clipboard(), "before");
    EXPECT_LT(app.findText("Live tags")->screenBounds().right, 620);
}

TEST_F(CopyBar, ACuratedListBecomesAFavouriteAndStopsBeingOne) {
    openBar("Food");
    app.tap("Favorite");
    EXPECT_EQ(QVG.saveFile["favorites"].dump(), R"({"FoodVegan":{"category":"Food","subcategory":"Vegan"}})");
    EXPECT_FALSE(app.shows("Favorite"));

    openBar("Food");
    app.tap("Unfavorite");
    EXPECT_EQ(QVG.saveFile["favorites"].dump(), "{}");
    EXPECT_TRUE(app.shows("Favorite"));
    EXPECT_THAT(heard, ElementsAre("changed", "on", "changed", "off"));
}

TEST_F(CopyBar, ASearchResultIsOnlyExplained) {
    openBar();
    app.tap("Live tags");
    EXPECT_TRUE(app.shows(QVG.translate("live_tag_explanation")));
    EXPECT_EQ(QVG.saveFile["favorites"].size(), 0);
    EXPECT_THAT(heard, ElementsAre("changed", "live"));
}

}  // namespace
}  // namespace tessavo
