#include "app/tracking/bar_graph.h"

#include "app/tracking/row_parts.h"
#include "framework/QV_Utils/time_format.h"
#include "platform/device/local_time.h"

namespace tessavo {
namespace {

constexpr double kMargin = 15;
constexpr double kAreaHeight = 85;
constexpr double kInset = 3;
constexpr double kSmallestShare = 0.2;
constexpr double kFontSize = 16;
constexpr Color kPopupColor = rgb(88, 55, 138);
constexpr double kPopupWidth = 200;
constexpr double kPopupPadding = 5;
constexpr double kPopupLine = 25;

int localHour(std::optional<std::int64_t> time) {
    return hourOfDay(time.value_or(loop().epochSeconds()));
}

Text::Options smallText(std::string text) {
    return {.text = std::move(text), .font = FONT_TITLE, .fontSize = kFontSize, .color = setup.COLOR_TEXT};
}

// The line that rises from a bar to what is said about it.
void addStem(Group& parent, const Node& bar, double top) {
    // Taken from the bar's full height, since it may still be growing.
    const double barTop = bar.y() - bar.height();
    parent.add<Rect>({2, barTop - top}).fill(kPopupColor).setX(bar.x()).setTop(top);
}

}  // namespace

BarGraph::BarGraph(Size rowSize)
    : row_(Box::around({}, rowSize)),
      area_{row_.left + kMargin, row_.bottom - kMargin - kAreaHeight, row_.right - kMargin, row_.bottom - kMargin},
      barLayer_(add<Group>()),
      notes_(add<Group>()) {
    for (std::size_t slot = 0; slot < kHoursPerDay; ++slot) addBar(slot);
}

void BarGraph::addBar(std::size_t slot) {
    const double slotWidth = row_.width() / (kHoursPerDay + 1);
    const double x = area_.left + (static_cast<double>(slot) + 0.5) * slotWidth;
    Bar& bar = bars_[slot];
    bar.shape = barLayer_.add<Rect>({slotWidth - 2 * kInset, 0, 4}).fill(setup.COLOR_ACCENT);
    bar.shape->setAnchor(0.5, 1).setPosition(x, area_.bottom - kInset);
    setHeight(bar, kSmallestShare);

    auto& touchArea = barLayer_.add<Rect>({slotWidth, kAreaHeight}).fill(kClear);
    touchArea.setPosition(x, area_.center().y).onTap([this, &bar] { showInfo(bar); });
}

void BarGraph::setHeight(const Bar& bar, double share) {
    bar.shape->setSize(bar.shape->width(), std::max(kSmallestShare, share) * kAreaHeight - 2 * kInset);
}

void BarGraph::show(Metric metric, const Series& series, bool animate) {
    hideInfo();
    const auto profile = DayProfile::of(series);
    if (!profile) return;

    const double ownEngagement = QVG.saveFile["userProfile"]["metrics"]["recent"]["engagement"].number().value_or(0);
    const auto barOf = [this](std::size_t hoursAgo) -> Bar& { return bars_[kHoursPerDay - 1 - hoursAgo]; };
    for (std::size_t hoursAgo = 0; hoursAgo < kHoursPerDay; ++hoursAgo) {
        Bar& bar = barOf(hoursAgo);
        const double mean = profile->means[hoursAgo];
        setHeight(bar, profile->share(mean));
        if (animate) bar.shape->setScale(1, 0.01).to({.yScale = 1, .time = 250ms});
        bar.time = loop().epochSeconds() - static_cast<std::int64_t>(hoursAgo) * kSecondsPerHour;
        bar.info = valueRows(metric, mean, ownEngagement);
    }

    notes_.cleanChildren();
    barLayer_.setVisible(metric != Metric::Oldest);
    if (metric == Metric::Oldest) addHealthLine(trendSlope(series, *profile));
    // The less engagement the top posts have, the easier it is to join them.
    if (metric == Metric::Engagement) addHourSpan(barOf(profile->lowest));
}

void BarGraph::addHourSpan(const Bar& bar) {
    const double x = bar.shape->x();
    const double stemTop = area_.top - kInset + 10;
    addStem(notes_, *bar.shape, stemTop);
    Node& label = notes_.add<Text>(smallText(hourSpanLabel(localHour(bar.time)))).setX(x);
    label.setBottom(stemTop);
    if (label.left() < row_.left) label.setLeft(x - kMargin);
    if (label.right() > row_.right) label.setRight(x + kMargin);
}

void BarGraph::addHealthLine(double slope) {
    // The series is the age of the oldest top post, which falls as newer posts push the others out.
    const bool gaining = slope <= 0;
    Node& arrow = addIcon(notes_, "Chart.png", 40, gaining ? setup.UP_GREEN : setup.DOWN_RED);
    arrow.setScale(1, gaining ? 1 : -1).setLeft(area_.left).setY(area_.center().y);
    const double left = arrow.right() + kMargin;
    const std::string verdict = QVG.translate(gaining ? "tag_health_more_popular" : "tag_health_less_popular");
    addFittedLine(notes_, smallText(verdict), {area_.right - left, kAreaHeight}).setLeft(left).setY(arrow.y());
}

void BarGraph::showInfo(const Bar& bar) {
    colorBars(setup.COLOR_SUBTEXT);
    bar.shape->fill(setup.COLOR_ACCENT);
    popup_.clean();
    popup_ = add<Group>();
    addStem(*popup_, *bar.shape, area_.top - kInset);
    addPopupCard(bar);
}

void BarGraph::addPopupCard(const Bar& bar) {
    std::vector<InfoRow> rows = bar.info;
    rows.insert(rows.begin(), timeRow(localHour(bar.time)));
    const bool isTall = rows.size() > 2;
    const double titleWidth = isTall ? 128 : 100;
    const double valueWidth = isTall ? 54 : 82;

    auto& card = popup_->add<Group>();
    const Box face = card.add<Rect>({kPopupWidth, isTall ? 80.0 : 60.0, 15}).fill(kPopupColor).bounds();
    double y = -kPopupLine * static_cast<double>(rows.size() - 1) / 2;
    for (const InfoRow& row : rows) {
        addFittedLine(card, smallText(row.title), {titleWidth, kPopupLine}).setLeft(face.left + kPopupPadding).setY(y);
        addFittedLine(card, smallText(row.value), {valueWidth, kPopupLine})
            .setRight(face.right - kPopupPadding)
            .setY(y);
        y += kPopupLine;
    }
    card.setX(std::max(area_.left + face.right, std::min(bar.shape->x(), area_.right - face.right)));
    // The popup hides the series title and part of the header, so a tap on it must not reach them.
    card.setBottom(area_.top).onTap([this] { hideInfo(); });
}

void BarGraph::hideInfo() {
    if (!isInfoOpen()) return;
    popup_.clean();
    colorBars(setup.COLOR_ACCENT);
}

void BarGraph::colorBars(Color color) {
    for (const Bar& bar : bars_) bar.shape->fill(color);
}

}  // namespace tessavo
