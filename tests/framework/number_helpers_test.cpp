/*
 * Pins the colour, number, age and maths helpers to exact results, largely through tables of an
 * input and its expected text. The cases sit where a unit changes, a tie is rounded or a range is
 * empty. Age tests use the framework fixture, because stamps are measured against kStartTime and
 * the last test also changes the save record.
 */
#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/maths.h"
#include "framework/QV_Utils/number_format.h"
#include "framework/QV_Utils/time_format.h"
#include "support/framework_fixture.h"

namespace tessavo {
namespace {

using TimeFormat = FrameworkFixture;

TEST(Colors, ListsAreReadOnEitherScale) {
    EXPECT_EQ(getColor({255, 128, 0}), rgb(255, 128, 0));
    EXPECT_EQ(getColor({1, 0, 0}), rgb(255, 0, 0));
    EXPECT_EQ(getColor({0.5}), grey(0.5).withAlpha(0.5));
    // The scale is settled for each entry, not for the list: 0.5 stays as it is while 51 becomes
    // 51 / 255 = 0.2.
    EXPECT_EQ(getColor(JsonValue::parse("[1e9, -4, 0.5, 51]").value()), (Color{1, 0, 0.5, 0.2}));
    EXPECT_EQ(getColor(JsonView()), kBlack);
}

TEST(Colors, HighlightMovesTowardsTheSideWithMoreRoom) {
    // Each channel moves by 0.1 and alpha is left alone. Orange goes down: 128 / 255 = 0.50196
    // becomes 0.40196, and its blue is held at 0.
    const std::pair<Color, Color> cases[] = {
        {grey(0.5), grey(0.6)},
        {kWhite, grey(0.9)},
        {kClear, grey(0.1).withAlpha(0)},
        {{0.25, 0.65, 1}, {0.15, 0.55, 0.9}},
        {{255, 128, 0}, {0.9, 0.40196, 0}},
    };
    for (const auto& [color, highlight] : cases) {
        EXPECT_THAT(getColorTable(highlightColor(color)),
                    testing::Pointwise(testing::DoubleNear(1e-5), getColorTable(highlight)));
    }
}

TEST(NumberFormat, CountsAreCompact) {
    // The unit is chosen before rounding, so 999950 is 999.95K and prints as 1000.0K, not as 1.0M.
    const std::pair<double, const char*> cases[] = {{0, "0"},       {12.345, "12.345"},  {999, "999"},
                                                    {1000, "1.0K"}, {1050, "1.1K"},      {999950, "1000.0K"},
                                                    {1e6, "1.0M"},  {2.5e12, "2500.0B"}, {-1500, "-1.5K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(pretty_number(number), text);
    EXPECT_EQ(pretty_number(1023, NumberKind::M), "1023B");
    EXPECT_EQ(pretty_number(2500000, NumberKind::M), "2.4MiB");
    EXPECT_EQ(pretty_number("1500", NumberKind::K, 2), "1.50K");
    EXPECT_EQ(pretty_number(1e308), "1e+308");
    EXPECT_EQ(pretty_number(-1e308, NumberKind::T), "-1e+308");
    EXPECT_EQ(pretty_number("abc"), std::nullopt);
}

TEST(NumberFormat, CommasAndRounding) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"}, {1005, "1,005"}, {-123456, "-123,456"}, {1999.9, "2,000"}, {1e15, "1,000,000,000,000,000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(pretty_number(number, NumberKind::T), text);
    EXPECT_EQ(pretty_comma(1000, "+"), "+1,000");
    EXPECT_EQ(round_decimal(2.5), 2);
    // The stored binary value decides: 0.45 lies just above the tie and 2.675 just below. 2.5 is a
    // true tie and goes to the even 2.
    EXPECT_EQ(round_decimal(0.45, 1), 0.5);
    EXPECT_EQ(round_decimal(2.675, 2), 2.67);
}

TEST_F(TimeFormat, AnAgeTakesTheLargestUnitThatItReaches) {
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5 second"}, {59.9, "59.9 seconds"}, {89, "1 minute"},     {90, "2 minutes"},      {86399, "24 hours"},
        {601200, "7 days"},  {604800, "1 week"},     {2592000, "1 month"}, {34560000, "13 months"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(simpleTime(span, TimeKind::Span).text(), text);
    EXPECT_EQ(simpleTime(kStartTime - 5400, TimeKind::Stamp, 2).text(), "1.5 hour");
    EXPECT_EQ(simpleTime(kStartTime + 5, TimeKind::Stamp).text(), "0 second");
}

TEST_F(TimeFormat, EnglishSpansAndTheTimeSinceTheRefresh) {
    // Here the rounded count can move up a unit: 84600 s are 23.5 hours, which round to 24 and
    // read as a day.
    const std::pair<double, const char*> cases[] = {
        {0.5, "now"}, {3599, "60 minutes"}, {84599, "23 hours"}, {84600, "1 day"}, {864000, "10 days"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(get_simple_time_from_seconds(span), text);

    EXPECT_EQ(get_simple_time(0), "just now");
    QVG.saveFile.erase("refreshTime_local");
    // With no refresh time saved, the time passed in is remembered, so the 0 in the next call
    // reports the same age.
    EXPECT_EQ(get_simple_time(kStartTime - 84600), "24 hours ago");
    EXPECT_EQ(get_simple_time(0), "24 hours ago");
}

TEST(Maths, BoundsAndSigns) {
    EXPECT_EQ(clamp(5, 10, 0), 5);
    EXPECT_EQ(lerp(10, 20, 3), 20);
    EXPECT_EQ(moveTowards(10, 0, 3), 7);
    EXPECT_EQ(normalizeAngle(-90), 270);
    // -1e-20 + 360 is exactly 360 in a double, and that must still come out as 0.
    EXPECT_EQ(normalizeAngle(-1e-20), 0);
    EXPECT_EQ(int_div(7, -2), -4);
    EXPECT_TRUE(intersect({0, 0, 1, 1}, {1, 1, 2, 2}));
    EXPECT_FALSE(intersect({0, 0, 1, 1}, {0, 2, 1, 3}));
    EXPECT_EQ(normalize(15, 10, 0), 1);
    EXPECT_EQ(normalize(-5, 10, 0), -0.5);
    EXPECT_EQ(normalize(3, 3, 3), 1);
}

TEST(Maths, ATrendHoldsForRealTimeStamps) {
    constexpr double kStamp = 1'700'000'001;
    // Squares of such stamps are near 2.9e18, where a double no longer tells neighbouring integers
    // apart. The line is 5 plus the seconds since the first stamp, so 90 days give 7,776,000 + 5.
    const auto rising = trendlinePrediction({{kStamp, 5}, {kStamp + 1, 6}, {kStamp + 2, 7}, {kStamp + 3, 8}}).value();
    EXPECT_EQ(rising.month3, 7'776'005);
    EXPECT_EQ(rising.month6, 15'552'005);
    EXPECT_EQ(rising.year, 31'536'005);
    // Equal stamps have no slope, so the mean is returned: 12 / 4 = 3.
    EXPECT_EQ(trendlinePrediction({{kStamp, 1}, {kStamp, 2}, {kStamp, 3}, {kStamp, 6}}).value().year, 3);
    EXPECT_FALSE(trendlinePrediction({{0, 0}, {1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace tessavo
