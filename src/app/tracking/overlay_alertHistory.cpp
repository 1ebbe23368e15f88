/*
 * Builds the page's frame once and fills its list from the server's reply. The alerts of all tags
 * are merged, sorted by time and stacked as rows under one another. A reply without data leaves
 * the list as it stands.
 */
#include "app/tracking/overlay_alertHistory.h"

#include <algorithm>

#include "client/api_connection/api_connection.h"
#include "platform/device/local_time.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kMargin = 40;
constexpr double kRowGap = 30;
constexpr double kLeastRowHeight = 80;

std::vector<FiredAlert> newestFirst(const AlertEvents& events) {
    std::vector<FiredAlert> alerts;
    for (const auto& [tag, fired] : events.history) alerts.insert(alerts.end(), fired.begin(), fired.end());
    // Alerts without an end time go before the sort, so that it compares real times and each row
    // has a date to show.
    std::erase_if(alerts, [](const FiredAlert& alert) { return !alert.end_time; });
    // Alerts with the same time keep the order in which the history listed them.
    std::ranges::stable_sort(alerts, std::greater{}, &FiredAlert::end_time);
    return alerts;
}

// The row's origin is its top centre.
Group& addAlertRow(Group& list, const FiredAlert& alert, double width) {
    auto& row = list.add<Group>();
    // These edges are in the row's own coordinates, with 0 in the middle, so the left one is
    // negative.
    const Box edges{-width / 2, 0, width / 2, kLeastRowHeight};
    const auto addText = [&](std::string text, Font font, double size, std::optional<double> box = {}) -> Text& {
        return row.add<Text>({.text = std::move(text), .font = font, .fontSize = size, .width = box, .color = kBlack});
    };

    row.add<Image>({"app_source_folder/images/icon_attention.png", 39, 30})
        .tint({1, 0, 0})
        .setLeft(edges.left)
        .setTop(edges.top);
    const Node& heading = addText("ALERT TRIGGERED", FONT, 32, 0.8 * width).setCenterX(0).setTop(5);
    addText(alert.description, FONT_LIGHT, 28, 0.75 * width).setLeft(edges.left).setTop(heading.bottom() + 10);

    auto& calendar = row.add<Image>({"app_source_folder/images/list_icon_dailytags.png", 39, 39});
    calendar.tint(kBlack).setRight(edges.right).setTop(edges.top);
    // The list from newestFirst holds no alert without a time, so the 0 does not show up for its
    // rows.
    const std::int64_t time = alert.end_time.value_or(0);
    Node& date = addText(formatLocalTime(time, "%m/%d/%y"), FONT_LIGHT, 22);
    date.setRight(calendar.left() - 5).setY(calendar.y());
    // This list has always written the time as "07:05:PM".
    addText(formatLocalTime(time, "%I:%M:%p"), FONT_LIGHT, 22)
        .setCenterX(date.centerX() + date.width() / 4)
        .setTop(calendar.bottom());

    // As tall as a long description needs.
    const double height = std::max(kLeastRowHeight, row.localBounds().bottom);
    // The white ground is added after the texts because its height depends on how far down they
    // reach, and then goes behind them. It is never lower than 80.
    row.add<Rect>({width, height}).fill(kWhite).setTop(0).toBack();
    return row;
}

}  // namespace

// The base class is initialised before the members, so it can still read the options here; the
// move into options_ comes afterwards. From then on the body must use options_.
overlay_alertHistory::overlay_alertHistory(Options options)
    : SlidePage("overlay_alertHistory", brisk({options.width, options.height}, options.backgroundColor)),
      options_(std::move(options)) {
    const double left = background().left() + kMargin;
    Node& back = addBackButton(kBlack).setLeft(left);
    auto& title = page().add<QV_Label>({.text = "ALERT HISTORY",
                                        .font = FONT_TITLE,
                                        .fontSize = 34,
                                        .text_width = QV_Defaults.ScreenWidth / 2,
                                        .color = kBlack});
    title.setLeft(left).setY(back.y() + 2 * kMargin);
    auto& bar = page().add<Rect>({options_.width - kMargin, 4}).fill(setup.COLOR_ACCENT);
    bar.setTop(title.bottom() + kMargin / 2);

    // The list takes what is left between the bar and a gap of 30 above the page's bottom.
    list_ = page().add<ScrollView>({.width = bar.width(),
                                    .height = background().bottom() - kRowGap - bar.bottom(),
                                    .background = options_.backgroundColor,
                                    .paddingAfter = kRowGap});
    list_->setTop(bar.bottom());
    // This comes last because the reply is drawn into list_.
    update_content();
}

void overlay_alertHistory::update_content() {
    // The request is given the page's lifetime because its reply handler uses the page.
    QVG.API->get_events(lifetime(), {.onFinish = [this](const ApiReply<AlertEvents>& reply) {
                            if (reply.data) showAlerts(newestFirst(*reply.data));
                        }});
}

void overlay_alertHistory::showAlerts(const std::vector<FiredAlert>& alerts) {
    // Old rows are removed first, or a second reply would be drawn over them.
    list_->content().cleanChildren();
    double bottom = 0;
    for (const FiredAlert& alert : alerts) {
        Group& row = addAlertRow(list_->content(), alert, options_.width - 2 * kMargin);
        // A row's origin is its top centre, so it is placed by the list's middle and its own top.
        // With rows 80 high, the first runs from 30 to 110 and the second starts at 140.
        bottom = row.setPosition(list_->width() / 2, bottom + kRowGap).bottom();
    }
}

}  // namespace tessavo
