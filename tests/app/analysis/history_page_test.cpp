/*
 * Drives the history page and the small graph card on a simulated phone and checks the texts,
 * colours and positions that result. The fixture opens the page with points for the day, week and
 * month but none for the year; each test then taps a range button or puts a finger on the chart.
 * Points are pairs of time and value, newest first, with times counted back from the driver's
 * start time.
 */
#include "app/analysis/card_miniGraph.h"
#include "app/analysis/history_chart.h"
#include "app/analysis/overlay_graph.h"
#include "platform/device/local_time.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using namespace testing;

constexpr std::int64_t kNow = ScreenDriver::kStartTime;

SeriesSet counts(Series series) {
    return {{{Metric::ResultCount, std::move(series)}}};
}

class HistoryPage : public Test {
protected:
    HistoryPage() {
        // The change runs from the oldest point to the newest: 150 - 200 = -50, and 50 / 200 gives
        // the 25% expected below. The month begins at 0, yet a finite 500% is expected for its
        // rise to 5.
        const GraphSet graph{.stats = counts({{kNow - 630, 150}, {kNow - 4230, 250}, {kNow - 7830, 200}}),
                             .stats2 = counts({{kNow, 7}}),
                             .stats3 = counts({{kNow, 5}, {kNow - 86'400, 0}})};
        openOnTop<overlay_graph>({.nice_name = "cats", .graph = graph}).show();
        phone.settle();
    }

    [[nodiscard]] Point onChart(double x) const { return {x, phone.find<HistoryChart>()->toScreen({}).y}; }

    ScreenDriver phone;
};

TEST_F(HistoryPage, EachRangeShowsItsNewestValueAndItsChange) {
    EXPECT_THAT(phone.texts(), IsSupersetOf({"cats", "POSTS", "150", "Down 50 [-25%]", "Past day"}));
    EXPECT_EQ(phone.find<Line>()->color(), Setup::DOWN_RED);
    EXPECT_EQ(phone.findPicture("box_arrow.png")->rotation(), 180);

    // One point makes no line, and the buttons keep the colour of the last one.
    phone.tap("1W");
    EXPECT_THAT(phone.texts(), IsSupersetOf({"7", "Up 0 [0%]", "Past week"}));
    EXPECT_EQ(phone.find<Line>(), nullptr);
    EXPECT_EQ(phone.findText("1D")->color(), Setup::DOWN_RED);

    phone.tap("1M");
    EXPECT_THAT(phone.texts(), IsSupersetOf({"5", "Up 5 [500%]"}));
    EXPECT_EQ(phone.findText("1D")->color(), Setup::UP_GREEN);
    EXPECT_EQ(phone.findText("1M")->color(), kWhite);
}

TEST_F(HistoryPage, AFingerReadsTheNearestPointUntilItLifts) {
    const auto atRest = phone.texts();
    phone.press(onChart(300));
    // A touched point is measured against the oldest one as well: 250 - 200 = 50, which is 25% of
    // 200.
    EXPECT_THAT(phone.texts(), IsSupersetOf({"250", "Up 50 [25%]"}));

    // Centred on the newest point, the time would run off the page, so it stays where it was.
    phone.moveTo(onChart(639));
    const Text* time = phone.findText(formatLocalTime(kNow - 30, "%I:%M %p"));
    ASSERT_NE(time, nullptr);
    EXPECT_DOUBLE_EQ(time->screenBounds().center().x, 320);

    phone.moveTo(onChart(0));
    phone.release();
    EXPECT_EQ(phone.texts(), atRest);
}

TEST_F(HistoryPage, ARangeWithoutValuesReadsNothingOut) {
    phone.tap("1Y");
    const auto atRest = phone.texts();
    EXPECT_THAT(atRest, IsSupersetOf({"0", "Up 0 [0%]"}));
    phone.press(onChart(300));
    EXPECT_EQ(phone.texts(), atRest);
}

TEST(MiniGraph, ShowsNoLineForAMetricThatItsSetLacks) {
    ScreenDriver phone;
    auto& row = openOnTop<card_miniGraph>({.graph = {"thirteenchars", counts({{2, 1}, {1, 2}})}});
    // The name has 13 letters, so 12 of them and three dots are shown.
    EXPECT_TRUE(phone.shows("thirteenchar..."));
    EXPECT_EQ(phone.find<Line>()->color(), Setup::DOWN_RED);

    // The line of the metric before stays.
    row.switchGraph(Metric::Oldest);
    EXPECT_EQ(phone.find<Line>()->color(), Setup::DOWN_RED);
    EXPECT_NE(phone.findPicture("interest_icon_lg.png"), nullptr);
}

}  // namespace
}  // namespace tessavo
