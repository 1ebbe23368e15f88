/*
 * Drives the trending card and the list it opens through a simulated screen: records go in by
 * `update`, taps open the list and pick a row, and the chosen term comes back through the `search`
 * callback into `searched`. The tests read the visible texts to check the rows.
 */
#include <fmt/format.h>

#include "app/tracking/card_trendingTag.h"
#include "app/tracking/overlay_trending_mini.h"
#include "client/records/reading.h"
#include "support/parsed.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

class Trending : public testing::Test {
protected:
    Trending() { card.setPosition(QV_Defaults.screenCenter()); }

    ScreenDriver app;
    std::vector<std::string> searched;
    overlay_trending_mini& card = openOnTop<overlay_trending_mini>(
        {.search = [this](const std::string& term) { searched.push_back(term); }, .height = 80});
};

// Entries without a `search` term are dropped before ranking, so five items give three rows and
// "sun", fourth in the input, ranks 2. A missing count or engagement shows as "-".
TEST_F(Trending, ShowsWhatIsKnownOfEachTagThatCanBeSearched) {
    card.update(readList<TrendingItem>(parsed(R"([
        {"tag":{"search":"sea","count":1234,"metrics":{"top":{"engagement":56}}}},
        {"tag":{"nice_name":"No term"}}, {"count":3},
        {"tag":{"search":"sun","count":7}},
        {"tag":{"search":"nyc","nice_name":"NYC","metrics":{"top":{"engagement":56}}}}])")));
    app.tap("TRENDING");
    // A list that is already open keeps its rows; the empty update shows after reopening, as "TOP
    // 0".
    card.update({});
    EXPECT_THAT(app.texts(), ElementsAre("TRENDING", "TOP 3 TRENDING", "Trending tags today",  //
                                         "sea", "1", "1.2K", "56", "sun", "2", "7", "-", "NYC", "3", "-", "-"));
    // The row shows `nice_name`, but the callback receives `search`.
    app.tap("NYC");
    EXPECT_THAT(searched, ElementsAre("nyc"));

    app.back();
    app.tap("TRENDING");
    EXPECT_TRUE(app.shows("TOP 0 TRENDING"));
}

TEST_F(Trending, HoldsOnlyTheRowsInView) {
    std::vector<TrendingItem> items;
    for (int rank = 1; rank <= 1000; ++rank) items.push_back({.tag = {.search = fmt::format("tag{}", rank)}});
    card.update(items);
    app.tap("TRENDING");
    // Scrolls far past the end, which must stop at the last row.
    app.wheel({320, 600}, {0, 1e6});
    app.settle();
    EXPECT_LE(app.findAll<card_trendingTag>().size(), 8);
    app.tap("tag1000");
    EXPECT_THAT(searched, ElementsAre("tag1000"));
}

}  // namespace
}  // namespace tessavo
