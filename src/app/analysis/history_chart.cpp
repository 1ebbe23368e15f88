/*
 * Draws one series as a line and lets a finger read values off it. Drawing stores the plot that
 * later touches search, and each reading moves the marker and goes to `onRead`. When the touch
 * ends, the marker hides and the newest value is reported.
 */
#include "app/analysis/history_chart.h"

#include <algorithm>
#include <cmath>

#include "app/analysis/trend_line.h"
#include "platform/device/local_time.h"
#include "platform/input/input.h"

namespace tessavo {
namespace {

constexpr Color kMarkerGrey = rgb(109, 109, 109);

}  // namespace

HistoryChart::HistoryChart(Options options)
    : options_(std::move(options)),
      area_(add<Rect>({options_.size.width, options_.size.height})),
      marker_(add<Group>()) {
    area_.fill(kClear).onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    time_ = marker_.add<Text>({.text = " ", .font = FONT, .fontSize = 24, .color = kMarkerGrey});
    // Takes its height partly from the time's text, so that text has to exist first.
    hairline_ = marker_.add<Rect>({2, area_.height() + time_->height()}).fill(kMarkerGrey);
    time_->setBottom(hairline_->top() - 4);
    marker_.setVisible(false);
}

void HistoryChart::drawGraph(const Series& series, const char* timeFormat) {
    // Only the pointer is kept, so the pattern must outlive the chart, as a string literal does.
    timeFormat_ = timeFormat;
    plot_ = plotHistory(series, options_.size, loop().epochSeconds());
    // The old line goes even if the new series has none to draw.
    line_.clean();
    if (plot_.hasLine()) line_ = add<Line>(trendLine(plot_)).setPosition(area_.left(), area_.top());
}

bool HistoryChart::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) input().setFocus(area_);
    // Touches that come without the focus are answered but move nothing.
    if (!input().hasFocus(area_)) return true;
    if (event.isLast()) {
        marker_.setVisible(false);
        options_.onRead(plot_.last);
    } else if (const Reading* reading = plot_.nearest(toLocal(event.position).x - area_.left())) {
        read(*reading);
    }
    return true;
}

void HistoryChart::read(const Reading& reading) {
    const double x = area_.left() + reading.position;
    marker_.setVisible(true);
    hairline_->setX(x);
    time_->setText(formatLocalTime(reading.time, timeFormat_));
    // The time follows the line while it stays whole on the page; a longer time where it stopped is kept on the page.
    const double reach = std::max(0.0, (area_.width() - time_->width()) / 2);
    // With an area 600 wide and a time 100 wide the reach is 250: at x = 200 the time sits on the
    // line, at 280 it keeps its last place.
    const double stay = std::abs(x) <= reach ? x : time_->x();
    time_->setX(std::clamp(stay, -reach, reach));
    options_.onRead(reading.value);
}

}  // namespace tessavo
