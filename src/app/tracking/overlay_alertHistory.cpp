#include "app/tracking/overlay_alertHistory.h"

#include <algorithm>

#include "client/api_connection/api_connection.h"
#include "platform/device/local_time.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/kit/empty_note.h"

namespace tessavo {
namespace {

constexpr double kMargin = 40;
constexpr double kRowGap = 30;
constexpr double kLeastRowHeight = 80;

std::vector<FiredAlert> newestFirst(const AlertEvents& events) {
    std::vector<FiredAlert> alerts;
    for (const auto& [tag, fired] : events.history) alerts.insert(alerts.end(), fired.begin(), fired.end());
    std::erase_if(alerts, [](const FiredAlert& alert) { return !alert.end_time; });
    std::ranges::stable_sort(alerts, std::greater{}, &FiredAlert::end_time);
    return alerts;
}

// The row's origin is its top centre.
Group& addAlertRow(Group& list, const FiredAlert& alert, double width) {
    auto& row = list.add<Group>();
    const Box face = row.add<Rect>({width, kLeastRowHeight}).fill(kClear).setTop(0).bounds();
    const auto addText = [&](std::string text, Font font, double size, std::optional<double> wrap = {}) -> Text& {
        return row.add<Text>({.text = std::move(text), .font = font, .fontSize = size, .width = wrap, .color = kBlack});
    };

    const Node& heading = addText("ALERT TRIGGERED", FONT_BOLD, 28).setLeft(face.left + 0.1 * width).setTop(5);
    auto& sign = row.add<Image>({"app_source_folder/images/icon_attention.png", 39, 30});
    sign.tint({1, 0, 0}).setLeft(face.left).setY(heading.y());
    addText(alert.description, FONT, 24, 0.72 * width).setLeft(face.left).setTop(heading.bottom() + 10);

    auto& calendar = row.add<Image>({"app_source_folder/images/list_icon_dailytags.png", 39, 39});
    calendar.tint(kBlack).setRight(face.right).setTop(0);
    const std::int64_t time = alert.end_time.value_or(0);
    Node& date = addText(formatLocalTime(time, "%m/%d/%y"), FONT_LIGHT, 22);
    date.setRight(calendar.left() - 5).setY(calendar.y());
    // This list has always written the time as "07:05:PM".
    addText(formatLocalTime(time, "%I:%M:%p"), FONT_LIGHT, 22).setRight(face.right).setTop(calendar.bottom() + 5);
    return row;
}

}  // namespace

overlay_alertHistory::overlay_alertHistory(Options options)
    : SlidePage("overlay_alertHistory", brisk({options.width, options.height}, options.backgroundColor)),
      options_(std::move(options)) {
    const double left = background().left() + kMargin;
    const Node& back = addBackButton(kBlack);
    auto& title = page().add<QV_Label>({.text = "ALERT HISTORY",
                                        .font = FONT_TITLE,
                                        .fontSize = 34,
                                        .text_width = QV_Defaults.ScreenWidth / 2,
                                        .color = kBlack});
    title.setLeft(left).setY(back.y() + 2 * kMargin);
    auto& bar = page().add<Rect>({options_.width - kMargin, 4}).fill(setup.COLOR_ACCENT);
    bar.setTop(title.bottom() + kMargin / 2);

    list_ = page().add<ScrollView>({.width = bar.width(),
                                    .height = background().bottom() - kRowGap - bar.bottom(),
                                    .background = options_.backgroundColor,
                                    .paddingAfter = kRowGap});
    list_->setTop(bar.bottom());
    update_content();
}

void overlay_alertHistory::update_content() {
    QVG.API->get_events(lifetime(), {.onFinish = [this](const ApiReply<AlertEvents>& reply) {
                            if (reply.data) showAlerts(newestFirst(*reply.data));
                        }});
}

void overlay_alertHistory::showAlerts(const std::vector<FiredAlert>& alerts) {
    list_->content().cleanChildren();
    if (alerts.empty()) {
        list_->content()
            .add<EmptyNote>({"Notifications/Filled.png", "empty_alerts", grey(0.45)})
            .setPosition(list_->width() / 2, list_->height() / 4);
    }
    double bottom = 0;
    for (const FiredAlert& alert : alerts) {
        Group& row = addAlertRow(list_->content(), alert, options_.width - 2 * kMargin);
        bottom = row.setPosition(list_->width() / 2, bottom + kRowGap).bottom();
    }
}

}  // namespace tessavo
