/*
 * Tests the arithmetic behind the tracking page: the change of today's posts against a daily
 * average, the profile of 24 hourly means, the trend line and the labels made from them. Series
 * run from newest to oldest throughout, so index 0 is the latest point.
 */
#include "app/tracking/change_percent.h"
#include "app/tracking/day_profile.h"
#include "app/tracking/tracked_tags.h"
#include "support/parsed.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

// Builds a series from a function of the index; returning nullopt makes a point without a value.
Series seriesOf(std::size_t points, const std::function<std::optional<double>(std::size_t)>& valueAt) {
    Series series;
    for (std::size_t i = 0; i < points; ++i) series.push_back({.y = valueAt(i)});
    return series;
}

TEST(ChangePercent, ComparesTodayWithTheDailyAverage) {
    const std::string day = countsJson(24, 640, 500);
    const std::string week = countsJson(7, 800, 100);
    const std::string fineWeek = countsJson(84, 900, 200);
    // In the first row today's gain is 650 - 500 = 150, and the week's is (800 - 100) / 7 = 100 a
    // day, so the change is 50 %. The day's own newest value, 640, is not used. stats3 goes before
    // stats2, which steps in when stats3 has no counts. A flat week averages 0, and a gain of 3
    // then reads as 300.
    const struct {
        std::string stats, stats2, stats3;
        int now;
        std::optional<double> change;
    } cases[] = {
        {day, "null", week, 650, 50},
        {day, fineWeek, "null", 550, -50},
        {day, fineWeek, R"({"meta":{"amt":7}})", 600, 0},
        {day, "null", countsJson(7, 121, 100), 504, 33.3},
        {day, "null", countsJson(7, 100, 100), 503, 300},
        {day, "null", "null", 650, std::nullopt},
        {"null", fineWeek, week, 650, std::nullopt},
        // A count of points that the series does not bear out; the other series is not tried.
        {day, fineWeek, countsJson(7, 800, 100, "8"), 650, std::nullopt},
        {day, fineWeek, countsJson(7, 800, 100, "0"), 650, std::nullopt},
        {countsJson(24, 640, 500, "-3"), "null", week, 650, std::nullopt},
        {countsJson(24, 640, 500, "1e300"), "null", week, 650, std::nullopt},
        {countsJson(24, 640, 500, R"("many")"), "null", week, 650, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string json = fmt::format(R"({{"result_count":{},"stats":{},"stats2":{},"stats3":{}}})", c.now,
                                             c.stats, c.stats2, c.stats3);
        // The pointer difference is the row's index, which names the failing case.
        EXPECT_EQ(changePercent(TrackedTag::read(parsed(json))), c.change) << "case " << &c - cases;
    }
}

TEST(DayProfile, AveragesWholeRunsAndSkipsMissingValues) {
    EXPECT_FALSE(DayProfile::of(Series(23)));

    // Fifty points make 24 runs of 2, with the last two left over. Mean 0 is (10 + 11) / 2 = 10.5,
    // and mean 23 comes from points 46 and 47.
    Series series = seriesOf(50, [](std::size_t i) { return 10.0 + static_cast<double>(i); });
    series[2].y.reset();
    // This empties hours 4 and 8 completely, while hour 1 still has one value, 13, as its mean.
    series[8].y = series[9].y = series[16].y = series[17].y = std::nullopt;
    const DayProfile profile = DayProfile::of(series).value();
    EXPECT_EQ(profile.means[0], 10.5);
    EXPECT_EQ(profile.means[1], 13);
    EXPECT_EQ(profile.means[23], 56.5);
    EXPECT_EQ(profile.highest, 23);
    EXPECT_EQ(profile.lowest, 4) << "the newer of two empty hours";
}

TEST(DayProfile, TheTrendRunsFromOldToNewAndCountsThePointsBeyondTheBuckets) {
    const auto slopeOf = [](const Series& series) { return trendSlope(series, DayProfile::of(series).value()); };
    // The newest value is the highest here, so the trend rises although the values fall with the
    // index.
    EXPECT_GT(slopeOf(seriesOf(24, [](std::size_t i) { return 100.0 - static_cast<double>(i); })), 0);
    EXPECT_EQ(slopeOf(seriesOf(24, [](std::size_t) { return 7.0; })), 0);

    Series series = seriesOf(50, [](std::size_t i) { return static_cast<double>(i); });
    EXPECT_LT(slopeOf(series), 0);
    // Point 49 lies beyond the 48 that fill the buckets; the slope still has to count it, which
    // turns it upwards.
    series.back().y = -1e6;
    EXPECT_GT(slopeOf(series), 0);
}

TEST(DayProfile, NamesHoursAndValues) {
    const ScreenDriver app;
    for (const auto& [hour, label] : std::map<int, std::string>{
             {0, "12AM - 1AM"}, {3, "3AM - 4AM"}, {11, "11AM - 12PM"}, {12, "12PM - 1PM"}, {23, "11PM - 12AM"}}) {
        EXPECT_EQ(hourSpanLabel(hour), label);
    }
    EXPECT_THAT(valueRows(Metric::ResultCount, 1234567.4, 0), ElementsAre(InfoRow{"POSTS:", "1,234,567"}));
    // Numbers are written out up to 99,999 and shortened from 100,000 on. Post counts get no odds
    // row.
    EXPECT_THAT(valueRows(Metric::Engagement, 99'999, 99'999),
                ElementsAre(InfoRow{"ENGAGEMENT:", "99,999"}, InfoRow{"YOUR ODDS:", "~50%"}));
    EXPECT_THAT(valueRows(Metric::Velocity, 100'000, 0),
                ElementsAre(InfoRow{"ENGAGEMENT:", "100.0K"}, InfoRow{"YOUR ODDS:", "~1%"}));
    // Odds stay within 1 and 99, so no hour is promised as certain or hopeless.
    EXPECT_EQ(hourlyRankOdds(200, 100), 99);
    EXPECT_EQ(hourlyRankOdds(200, 0), 1);
}

}  // namespace
}  // namespace tessavo
