/*
 * Checks how the tab of hashtag lists turns a catalogue from the server into folding panels, and
 * how it treats favourites and useless replies. `makeTab` sets the reply, replaces the tab and
 * waits until it has loaded; calling it again amounts to reopening the tab with a different reply.
 * The save file is left alone between the calls, which lets tests check what the stored catalogue
 * and favourites go through.
 */
#include "app/lists/tab_lists.h"

#include <nlohmann/json.hpp>

#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

// Mixes the accepted shapes, lists as object or array and hashtags as string or array, with
// damaged ones. The number 5, the list without a name and "Bare" without hashtags must be dropped,
// as must the categories "Empty" and "Broken".
constexpr auto kCatalogue = R"({"categories": {
    "art": {"name": "art", "sub_categories": {"1": {"name": "Oil", "hashtags": "#oil #canvas"},
                                              "2": {"name": "Ink", "hashtags": ["ink"], "category": "Zoo"}}},
    "Zoo": {"name": "Zoo", "sub_categories": [{"name": "Lions", "hashtags": ["lion", 4]}, 5, {"hashtags": ["a"]},
                                              {"name": "Bare"}, {"name": "Apes", "hashtags": ["ape"]}]},
    "Smart Lists": {"name": "Smart Lists", "sub_categories": [{"name": "Top", "hashtags": ["love"]}]},
    "Empty": {"name": "Empty", "sub_categories": []},
    "Broken": 3}})";

std::string replyWith(const std::string& data) {
    return R"({"data": )" + data + "}";
}

class ListsTab : public testing::Test {
protected:
    void makeTab(const std::string& data = kCatalogue) {
        app.wire().replace("igtag/", 200, replyWith(data));
        tab.clean();
        tab = openOnTop<tab_lists>();
        tab->setPosition(QV_Defaults.screenCenter());
        app.settle();
    }
    static void addFavorite(const std::string& category, const std::string& name) {
        // The key is category and name run together, so "art" and "Oil" are stored under "artOil".
        QVG.saveFile.editObject("favorites")[category + name] = {{"category", category}, {"subcategory", name}};
    }
    // From the top of the screen down.
    [[nodiscard]] std::vector<std::string> lines() const {
        auto texts = app.texts();
        // Positions are looked up by text, so two equal texts would both get the place of one of
        // them.
        std::ranges::sort(texts, {}, [this](const std::string& text) { return topOf(text); });
        return texts;
    }
    [[nodiscard]] double topOf(std::string_view text) const { return app.findText(text)->screenBounds().top; }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    Handle<tab_lists> tab;
};

TEST_F(ListsTab, OnePanelAtATimeUnfoldsTheSoundListsInOrder) {
    makeTab();
    EXPECT_THAT(lines(), ElementsAre("Smart Lists", "Zoo", "art"));
    const double resting = topOf("art");
    app.tap("Zoo");
    EXPECT_THAT(lines(), ElementsAre("Smart Lists", "Zoo", "Lions", "Apes", "art"));
    app.tap("art");
    EXPECT_THAT(lines(), ElementsAre("Smart Lists", "Zoo", "art", "Ink", "Oil"));
    // Opening "art" has folded "Zoo", so nothing above it is unfolded and it is back at its
    // resting place.
    EXPECT_EQ(topOf("art"), resting);
    app.tap("art");
    EXPECT_THAT(lines(), ElementsAre("Smart Lists", "Zoo", "art"));

    app.tap("art");
    app.tap("Ink");
    // Ink names a category of its own, which wins over the panel "art" in which it stands.
    EXPECT_TRUE(app.shows("Zoo / Ink"));
}

TEST_F(ListsTab, AChangedFavouriteRebuildsTheListUnderASpacer) {
    makeTab();
    const double first = topOf("Smart Lists");
    app.tap("Zoo");
    addFavorite("art", "Oil");
    // "Top" belongs to "Smart Lists", not to "Zoo", so this favourite gets no row but must stay in
    // the save file.
    addFavorite("Zoo", "Top");
    QVG.favorite_changed.dispatch();
    app.tap("Your favorites");
    EXPECT_THAT(lines(), ElementsAre("Your favorites", "Oil", "Smart Lists", "Zoo", "art"));
    EXPECT_NEAR(topOf("Your favorites"), first + 80, 0.01);
    EXPECT_EQ(QVG.saveFile["favorites"].size(), 2U);
    // The rebuild works from the catalogue at hand; a second request would show up here.
    EXPECT_EQ(app.wire().sent("igtag/").size(), 1U);
}

TEST_F(ListsTab, OnlyAFavouriteWhoseCategoryHasLeftIsDeleted) {
    addFavorite("100%s", "Gone");
    addFavorite("Broken", "Kept");
    // Without a stored catalogue, nothing can stand in for the useless replies below.
    QVG.saveFile.set("hash", Json::object());
    for (const char* useless : {"{}", "[]", "null", R"({"categories": "none"})", R"({"categories": {"A": {}}})"}) {
        makeTab(useless);
        EXPECT_EQ(QVG.saveFile["favorites"].size(), 2U) << useless;
    }
    makeTab();
    EXPECT_TRUE(app.showsPart("\"100%s\" is no longer available"));
    EXPECT_EQ(QVG.saveFile["favorites"].size(), 1U);
    // "Broken" is still a key of the catalogue, if a damaged one, so its favourite stays. "100%s"
    // is missing altogether and goes.
    EXPECT_TRUE(QVG.saveFile["favorites"]["BrokenKept"].present());
}

TEST_F(ListsTab, TheStoredCatalogueOutlastsAUselessReply) {
    makeTab();
    makeTab("{}");
    EXPECT_THAT(lines(), ElementsAre("Smart Lists", "Zoo", "art"));
    EXPECT_TRUE(QVG.saveFile["hash"]["categories"].present());
}

}  // namespace
}  // namespace tessavo
