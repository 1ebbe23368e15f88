/*
 * Checks the arithmetic behind the analysis page without opening it: records become bars, odds,
 * pin places, plotted points and written values. The inputs are small enough to work out by hand,
 * apart from the extreme ones, which look for overflow. Histories are given with the newest entry
 * first, while plots run from the oldest on the left to the newest on the right.
 */
#include "app/analysis/graph_metric.h"
#include "app/analysis/rank_odds.h"
#include "app/analysis/tag_figures.h"
#include "app/analysis/trend_line.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using namespace testing;

// Close to the largest double, so that adding two of them already overflows to infinity.
constexpr double kHuge = 1.7e308;

class Figures : public Test {
protected:
    // The 12 recent posts are what lets a tag pass as complete unless a test says otherwise.
    static SearchRecord tag(std::int64_t count, PostMetrics top = {}, PostMetrics recent = {.count = 12}) {
        return {.exists = true, .count = count, .restricted = false, .metrics = {top, recent}};
    }

    static std::array<ChartBar, 4> barsOf(const std::vector<SearchRecord>& records,
                                          SocialSite site = SocialSite::Instagram) {
        return chartBars(tagFigures(records, site), site);
    }

    // Leaves the label unchecked and allows for rounding in the fraction, which is how far the bar
    // is filled.
    static auto reads(const std::string& value, const std::string& unit, double fraction) {
        return FieldsAre(_, value, unit, DoubleNear(fraction, 1e-9));
    }

    ScreenDriver phone;
};

TEST_F(Figures, TheBarsAverageTheMeasuredTagsAndTakeTheShortestStickyPeriod) {
    // Would spoil each bar if it were counted, with its huge count and a period of one second.
    SearchRecord restricted = tag(900'000'000, {.oldest = 1});
    restricted.restricted = true;
    const PostMetrics recent{.count = 12, .velocity = 3600};
    // The counts average (2M + 4M) / 2 = 3.0M. The shorter period is 12,600 seconds, or 3.5 hours.
    // The tag without engagement still counts, so 801 / 2 = 400.5. Twelve posts in 3,600 seconds
    // make 12 per hour.
    EXPECT_THAT(barsOf({tag(2'000'000, {.engagement = 801, .oldest = 12'600}, recent), restricted,
                        tag(4'000'000, {.oldest = 90'000}, recent)}),
                ElementsAre(reads("3.0M", "", 0.3), reads("3.5", "hours", 0.5),
                            reads("400.5", "likes/views per post", 0.20025), reads("12", "posts per hour", 0.1)));
}

TEST_F(Figures, UnitsFollowTheSizeOfTheFigure) {
    // 82,800 seconds are exactly 23 hours, the last figure given in hours; one second more turns
    // it into days.
    EXPECT_THAT(barsOf({tag(1, {.oldest = 82'800})})[1], reads("23", "hours", 1));
    EXPECT_THAT(barsOf({tag(1, {.oldest = 82'801})})[1], reads("1", "days", 1));
    // Five posts in 120 seconds are 2.5 per minute. One post in 3,600 seconds is written as 24 per
    // day instead of 1 per hour.
    EXPECT_THAT(barsOf({tag(1, {}, {.count = 5, .velocity = 120})})[3], reads("2.5", "posts per minute", 0.36));
    EXPECT_THAT(barsOf({tag(1, {}, {.count = 1, .velocity = 3600})})[3], reads("24", "posts per day", 0.1));
}

TEST_F(Figures, WithoutRecentPostsTheAnalysisIsIncomplete) {
    EXPECT_TRUE(tagFigures({{}}, SocialSite::Instagram).incomplete);
    // Even a bar with nothing to show is filled to a tenth.
    EXPECT_THAT(barsOf({{}}), ElementsAre(reads("0", "", 0.1), reads("0", "hours", 0.1), FieldsAre(_, "0", _, 0.1),
                                          reads("0", "posts per day", 0.1)));

    // Has no recent posts, which TikTok can do without because its fourth bar shows views. The
    // scale differs by site too: 50M fills half a bar here, while 3M fills 0.3 of one on
    // Instagram.
    SearchRecord videos = tag(50'000'000, {.count = 9}, {});
    videos.views = 25'000'000'000;
    EXPECT_TRUE(tagFigures({videos}, SocialSite::Instagram).incomplete);
    EXPECT_FALSE(tagFigures({videos}, SocialSite::TikTok).incomplete);
    EXPECT_THAT(barsOf({videos}, SocialSite::TikTok),
                ElementsAre(reads("50.0M", "", 0.5), _, _, FieldsAre("View Count", "25.0B", "", 0.25)));
}

TEST_F(Figures, ExtremeValuesStayNumbers) {
    // 1e-320 is above zero but so small that dividing by it overflows to infinity.
    const SearchRecord extreme = tag(1, {1, kHuge, 1e-320, kHuge}, {.count = 1, .velocity = 1e-320});
    std::vector<std::string> texts{changeBetween(1e-320, 5).text, valueText(Metric::Oldest, 1e15)};
    for (const ChartBar& bar : barsOf({extreme, extreme})) texts.push_back(bar.value);
    EXPECT_THAT(texts, Each(AllOf(Not(ContainsRegex("nan|inf")), SizeIs(Lt(24)))));
    EXPECT_EQ(rankOdds(1e15, topPostPoints({extreme, extreme})), 75);

    // The times are out of order and far apart, and the distance between the highest and lowest
    // value is itself too large for a double. The points must still land inside the box.
    const Series swings{{3, kHuge}, {-9'000'000'000'000'000, 0}, {9, 5}, {1, -kHuge}};
    const Box box{0, 0, 100, 50};
    for (const Plot& plot : {Plot(plotHistory(swings, box.size(), 0)), plotSparkline(swings, box.size())}) {
        EXPECT_THAT(plot.points, Each(Truly([&](Point point) { return box.contains(point); })));
    }
}

TEST(RankOdds, BlendTheLeadOverTheUsualAndTheLowestTopPost) {
    struct Case {
        double own;
        TopPostPoints tags;
        int odds;
    };
    // The odds stay between 1 and 99. An account below the lowest top post gets 1, as 40 against
    // 100 does. Where no lowest value is known the odds shrink: 300 against a usual 400 gives 25
    // instead of 63.
    for (const auto& [own, tags, odds] : std::vector<Case>{{300, {400, 100}, 63},
                                                           {150, {400, 100}, 44},
                                                           {40, {400, 100}, 1},
                                                           {1000, {400, 100}, 99},
                                                           {200, {400, 0}, 1},
                                                           {300, {400, 0}, 25},
                                                           {55, {100, 0}, 5},
                                                           {300, {0, 0}, 1}}) {
        EXPECT_EQ(rankOdds(own, tags), odds) << own << " against " << tags.usual;
    }
}

TEST_F(Figures, TagsThatDoNotQualifyStillCountInTheMean) {
    // Only the first tag qualifies, but the sums are divided by all three: 900 / 3 = 300 and 300 /
    // 3 = 100.
    EXPECT_THAT(topPostPoints({tag(1, {1, 900, 300}), tag(1, {.engagement = 5000}), {}}), FieldsAre(300, 100));
}

TEST(RankOdds, ThePinOfTheLargerValueMakesRoom) {
    EXPECT_THAT(pinPlaces(0, 1000, 400), FieldsAre(0, 190));
    // 1000 and 1010 would land almost on the same spot, so the larger one is put 42 beyond the
    // smaller: 190 + 42 = 232.
    EXPECT_THAT(pinPlaces(1000, 1010, 400), FieldsAre(190, 232));
    // On a tie the first pin is the one that moves.
    EXPECT_THAT(pinPlaces(1000, 1000, 400), FieldsAre(232, 190));
    // Both are past the end of the scale at 380, and the one making room may go beyond the width
    // of 400.
    EXPECT_THAT(pinPlaces(3000, 9000, 400), FieldsAre(380, 422));
}

TEST(Sparkline, StepsEvenlyAndPutsWhatHasNoHeightOnTheMiddleLine) {
    // Five entries over a width of 200 lie 50 apart, whatever their times. The values 10 to 50
    // span the height of 80, so 20 lies at 60. The trend runs from the oldest value, 20, to the
    // newest, 10.
    const Plot plot = plotSparkline({{}, {900, 10}, {20, 50}, {10, 20}, {}}, {200, 80});
    EXPECT_THAT(plot.points, ElementsAre(Point{0, 40}, Point{50, 60}, Point{100, 0}, Point{150, 80}, Point{200, 40}));
    EXPECT_EQ(plot.trend(), Trend::Down);

    // Equal values span no height to scale by, so they lie on the middle line, and no change
    // counts as up.
    const Plot flat = plotSparkline({{2, 7}, {1, 7}}, {200, 80});
    EXPECT_THAT(flat.points, ElementsAre(Point{0, 40}, Point{200, 40}));
    EXPECT_EQ(flat.trend(), Trend::Up);
    EXPECT_FALSE(plotSparkline({{1, 7}}, {200, 80}).hasLine());
}

TEST(History, PlacesPointsByTimeAndPassesOverThoseWithoutAValue) {
    // The times 600 to 1000 span the width of 400, so 700 lies at 100. The values 100 to 200 span
    // the height, with the highest at y = 0.
    const HistoryPlot plot = plotHistory({{}, {1000, 150}, {900, {}}, {}, {700, 100}, {600, 200}}, {400, 100}, 1630);
    EXPECT_THAT(plot.points, ElementsAre(Point{0, 0}, Point{100, 100}, Point{400, 50}));
    EXPECT_EQ(plot.trend(), Trend::Down);
    // The points at 100 and 400 meet halfway at 250, and the tie goes to the left one.
    EXPECT_THAT(*plot.nearest(251), FieldsAre(400, 1600, 150));
    EXPECT_EQ(plot.nearest(250)->value, 100);

    // Equal times and values leave no span to divide by; the points go to the corner instead of
    // becoming NaN.
    EXPECT_THAT(plotHistory({{5, 7}, {5, 7}}, {400, 100}, 0).points, ElementsAre(Point{0, 0}, Point{0, 0}));
    EXPECT_EQ(plotHistory({{}, {5, {}}}, {400, 100}, 0).nearest(0), nullptr);
}

TEST(TrendLine, ThinningKeepsTheEndsAndThePeaks) {
    std::vector<Point> points;
    // 10,001 points over a width of 100, far denser than a stroke of 4 can show. The two spikes
    // are neighbours, so keeping just one point per stretch would lose one of them.
    for (int index = 0; index <= 10'000; ++index) points.push_back({index / 100.0, 50.0 + index % 3});
    points[4321].y = 0;
    points[4322].y = 100;
    const auto kept = thinned(points, 4);
    // 100 / 4 makes 25 stretches, and a lowest and a highest point for each plus the two ends come
    // to 52.
    EXPECT_LE(kept.size(), 52U);
    EXPECT_THAT(kept, IsSupersetOf({points.front(), points[4321], points[4322], points.back()}));
    EXPECT_TRUE(std::ranges::is_sorted(kept, {}, &Point::x));

    // Points further apart than the stroke is wide are all kept.
    const std::vector<Point> sparse{{0, 1}, {5, 9}, {10, 2}, {15, 2}};
    EXPECT_EQ(thinned(sparse, 4), sparse);
}

TEST_F(Figures, ValuesAndChangesAreWrittenOut) {
    EXPECT_THAT(changeBetween(200, 150), FieldsAre(Trend::Down, "Down 50 [-25%]"));
    // A change from 0 has no base to divide by, so it is measured against 1.
    EXPECT_THAT(changeBetween(0, 5), FieldsAre(Trend::Up, "Up 5 [500%]"));
    // The drop of 0.001 rounds to 0, and the direction follows the rounded figure, which avoids a
    // "Down 0".
    EXPECT_THAT(changeBetween(3, 2.999), FieldsAre(Trend::Up, "Up 0 [0%]"));
    // 25 / 24 days, cut to two decimals.
    EXPECT_EQ(valueText(Metric::RecentOldest, 25 * 3600), "1.04 day");
    EXPECT_EQ(valueText(Metric::Velocity, 90'000.5), "90000.5");

    // A right-to-left reader meets the unit first, and a plain number is not turned round.
    QVG.left_align = Align::Right;
    EXPECT_EQ(valueText(Metric::Oldest, 25 * 3600), "day 1.04");
    EXPECT_EQ(valueText(Metric::Engagement, 12.5), "12.5");
    // QVG is shared, so the alignment has to be put back for the tests that follow.
    QVG.left_align = Align::Left;
}

TEST(Metrics, CycleThroughThoseThatTheSetHas) {
    const SeriesSet set{{{Metric::ResultCount, {}}, {Metric::Oldest, {}}}};
    EXPECT_EQ(metricAfter(set, Metric::ResultCount), Metric::Oldest);
    EXPECT_EQ(metricAfter(set, Metric::Oldest), Metric::ResultCount);
    // A metric that the set lacks leads to the first one it has; an empty set has none to offer.
    EXPECT_EQ(metricAfter(set, Metric::Velocity), Metric::ResultCount);
    EXPECT_EQ(metricAfter({}, Metric::Oldest), std::nullopt);
}

}  // namespace
}  // namespace tessavo
