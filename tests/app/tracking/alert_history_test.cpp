/*
 * Feeds the alert history page a fixed server reply and checks the resulting list. Alerts grouped
 * by tag must come out as one list with the newest on top, laid out with the expected sizes and
 * gaps.
 */
#include "app/tracking/overlay_alertHistory.h"
#include "platform/device/local_time.h"
#include "support/online_driver.h"

namespace tessavo {
namespace {

TEST(AlertHistory, ListsTheAlertsOfAllTagsNewestFirst) {
    OnlineDriver app;
    const std::string wordy = "Top posts on #sun stayed on top for much longer than they usually do at this hour.";
    // The end times are out of order across and within the tags. An alert without an end time is
    // left out, and "sky", which holds a number instead of a list, must not spoil the rest.
    app.wire().replace("events", 200,
                       R"({"data":{"history":{
        "sea":[{"description":"oldest","end_time":100},{"description":"timeless"},{"description":"middle","end_time":200}],
        "sun":[{"description":")" +
                           wordy + R"(","end_time":1750248000}], "sky":4}}})");
    int closed = 0;
    app.open<overlay_alertHistory>({.onClose = [&] { ++closed; }});
    app.savePicture("alert-history");

    const auto boxOf = [&](std::string_view text) { return app.findText(text)->screenBounds(); };
    // The long text wraps, so its box must push the next alert down rather than overlap it.
    EXPECT_LT(boxOf(wordy).bottom + 30, boxOf("middle").top);
    EXPECT_LT(boxOf("middle").bottom, boxOf("oldest").top);
    EXPECT_FALSE(app.shows("timeless"));
    EXPECT_EQ(app.findText("ALERT TRIGGERED")->fontSize(), 32);
    EXPECT_EQ(app.findText(wordy)->fontSize(), 28);
    // "07:05:PM", with a colon before AM or PM, under the calendar and a little right of the date.
    const Text* time = app.findText(formatLocalTime(1750248000, "%I:%M") + ":" + formatLocalTime(1750248000, "%p"));
    ASSERT_TRUE(time);
    // The expected texts use the local time formatter, so the test holds in any time zone.
    const Box date = boxOf(formatLocalTime(1750248000, "%m/%d/%y"));
    EXPECT_NEAR(time->screenBounds().center().x, date.center().x + date.width() / 4, 0.01);
    EXPECT_LT(date.bottom, time->screenBounds().top);
    app.back();
    EXPECT_EQ(closed, 1);
}

TEST(AlertHistory, WithoutAlertsTheListIsEmptyAndSilent) {
    OnlineDriver app;
    app.wire().replace("events", 200, R"({"data":{"history":{"sea":[]}}})");
    app.open<overlay_alertHistory>();
    // An empty history shows the title alone, with no message in place of the list.
    EXPECT_THAT(app.texts(), testing::ElementsAre("ALERT HISTORY"));
}

}  // namespace
}  // namespace tessavo
