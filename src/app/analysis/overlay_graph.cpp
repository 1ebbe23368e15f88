/*
 * Builds the page from top to bottom, each part handing its lower edge to the next, and then fills
 * it by choosing the first range. Choosing a range draws its series, shows its newest value and
 * recolours the buttons. The chart calls back with the value under the finger, which goes through
 * the same display step, so number, change and arrow stay in agreement.
 */
#include "app/analysis/overlay_graph.h"

#include "app/analysis/fitted_text.h"
#include "app/analysis/graph_metric.h"
#include "app/analysis/history_chart.h"
#include "app/analysis/trend_line.h"
#include "framework/QV_Utils/touch.h"

namespace tessavo {
namespace {

// One choice of time span. `set` is a pointer to a member, so the same code can pick a different
// series set out of any `GraphSet`.
struct Range {
    const char* label;
    const char* nameKey;
    SeriesSet GraphSet::*set;
    const char* timeFormat;
};

// The order is that of the buttons from left to right, and the index is what `selectRange` takes.
constexpr std::array<Range, 5> kRanges{{
    {"1D", "past_day", &GraphSet::stats, "%I:%M %p"},
    {"1W", "past_week", &GraphSet::stats2, "%I:%M %p, %b %d"},
    {"1M", "past_month", &GraphSet::stats3, "%b %d, %Y"},
    {"3M", "past_3months", &GraphSet::stats4, "%b %d, %Y"},
    {"1Y", "past_year", &GraphSet::stats5, "%b %d, %Y"},
}};

constexpr double kMargin = 30;
constexpr double kImageSide = 141;
constexpr double kArrowSide = 33;
constexpr double kChangeRowHeight = 36;
constexpr double kButtonHeight = 50;
constexpr double kButtonGap = 40;

}  // namespace

overlay_graph::overlay_graph(Options options)
    : SlidePage("overlay_graph", brisk({options.width, options.height}, options.backgroundColor)),
      options_(std::move(options)) {
    double y = addHeading(addBackButton(kBlack).bottom() + 80);
    y = addChangeRow(y + 10);
    y = addChart(y + 80);
    addRangeButtons(y + kButtonGap);
    // Comes last because it writes to the value, the change row, the chart and the buttons made
    // above.
    selectRange(0);
}

double overlay_graph::addHeading(double top) {
    const MetricLook look = lookOf(options_.graphname);
    // Centres a line in its height and moves `top` past it. From a top of 100, heights of 40, 60
    // and 60 put the lines at 120, 170 and 230, and the heading ends at 260.
    const auto addLine = [&](std::string text, double fontSize, double height) -> FittedText& {
        auto& line = page().add<FittedText>(
            {std::move(text), FONT_TITLE, fontSize, QV_Defaults.ScreenWidth / 2, Align::Left, kBlack});
        line.setPosition(background().left() + kMargin, top + height / 2);
        top += height;
        return line;
    };
    addLine(options_.nice_name, 34, 40);
    const double titleY = addLine(look.title, 50, 60).y();
    page().add<Image>({look.image, kImageSide, kImageSide}).setRight(background().right() - kMargin).setY(titleY);
    // Empty until `showValue` fills it; the texts of the change row start the same way.
    value_ = addLine("", 50, 60);
    return top;
}

double overlay_graph::addChangeRow(double top) {
    const double y = top + kChangeRowHeight / 2;
    arrow_ = page().add<Image>({"app_source_folder/images/box_arrow.png", kArrowSide, kArrowSide});
    arrow_->setLeft(background().left() + kMargin).setY(y);

    const double nameRoom = QV_Defaults.ScreenWidth / 3;
    rangeName_ = page().add<FittedText>({"", FONT, 30, nameRoom, Align::Right, kBlack});
    rangeName_->setPosition(background().right() - kMargin, y);

    change_ = page().add<FittedText>({"", FONT_SUBTITLE, 30, QV_Defaults.ScreenWidth / 3, Align::Left});
    change_->setPosition(arrow_->right() + 10, y);
    return top + kChangeRowHeight;
}

double overlay_graph::addChart(double top) {
    const Size size{options_.width, 0.4 * options_.height};
    chart_ = page().add<HistoryChart>({size, [this](double value) { showValue(value); }});
    chart_->setY(top + size.height / 2);
    return top + size.height;
}

void overlay_graph::addRangeButtons(double top) {
    // Each button's clear rectangle takes an equal share of the width, 128 of 640, so a touch
    // beside the smaller visible box still counts.
    const double width = options_.width / kRanges.size();
    for (std::size_t index = 0; index < kRanges.size(); ++index) {
        auto& button = page().add<Group>();
        button.add<Rect>({width, kButtonHeight}).fill(kClear);
        auto& box = button.add<Rect>({60, 40, 10});
        auto& label =
            button.add<QV_Label>({.text = kRanges.at(index).label, .fontSize = 30, .text_width = box.width()});
        button.setLeft(background().left() + static_cast<double>(index) * width).setTop(top);
        simpleTouchHandler(button, {.touchStart = [this, index] { selectRange(index); }});
        buttons_.push_back({box, label.text()});
    }
}

void overlay_graph::selectRange(std::size_t selected) {
    const Range& range = kRanges.at(selected);
    // Drawn first, since the trend, the value and the change below are read from the new plot.
    chart_->drawGraph((options_.graph.*range.set)[options_.graphname], range.timeFormat);
    // A range without a line leaves the trend, and so the buttons' colour, as it was.
    if (chart_->plot().hasLine()) trend_ = chart_->plot().trend();
    showValue(chart_->plot().last);
    rangeName_->setText(QVG.translate(range.nameKey));

    const Color color = trendColor(trend_);
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // The chosen button is filled with the trend's colour and lettered in the page's; the
        // others are the reverse.
        buttons_[index].box->fill(index == selected ? color : options_.backgroundColor);
        buttons_[index].label->setColor(index == selected ? options_.backgroundColor : color);
    }
}

void overlay_graph::showValue(double value) {
    value_->setText(valueText(options_.graphname, value));
    // Measured from the start of the range to `value`, so under a finger it is the change up to
    // that point. The arrow can therefore turn while the buttons keep the colour of the whole
    // range.
    const Change change = changeBetween(chart_->plot().first, value);
    change_->setText(change.text, trendColor(change.trend));
    arrow_->tint(trendColor(change.trend)).setRotation(change.trend == Trend::Up ? 0 : 180);
}

}  // namespace tessavo
