/*
 * Lays a time series out as points in a box, either at equal steps or by time. The input runs from
 * newest to oldest, and both plots walk it in reverse so that the line goes from left to right.
 * Values are bounded before they enter the range, which then maps each of them to a height. The
 * timed plot first builds its readings and derives the points from them, so that the two lists
 * match index by index.
 */
#include "app/analysis/series_plot.h"

#include <algorithm>
#include <cmath>

#include "app/analysis/plausible.h"
#include "base/number.h"
#include "framework/QV_Utils/time_format.h"

namespace tessavo {
namespace {

Series oldestFirst(const Series& series) {
    return {series.rbegin(), series.rend()};
}

// The span of the values met so far.
class ValueRange {
public:
    void include(double value) {
        high_ = std::max(high_, value);
        low_ = std::min(low_, value);
    }

    // 0 for the highest value and 1 for the lowest; nothing when they are the same.
    [[nodiscard]] std::optional<double> depthOf(double value) const {
        // This also holds before any value was included, since the limits start out crossed.
        if (high_ <= low_) return std::nullopt;
        return (high_ - value) / (high_ - low_);
    }

private:
    double high_ = -HUGE_VAL;
    double low_ = HUGE_VAL;
};

bool hasTime(const SeriesPoint& point) {
    return point.x.has_value();
}

double timeOf(const SeriesPoint& point) {
    return static_cast<double>(point.x.value_or(0));
}

std::vector<Reading> readingsOf(const Series& series, double width, std::int64_t now) {
    const auto firstTimed = std::ranges::find_if(series, hasTime);
    if (firstTimed == series.end()) return {};
    const double newest = timeOf(*firstTimed);
    const double oldest = timeOf(*std::find_if(series.rbegin(), series.rend(), hasTime));
    // With `now` at 1000 and the newest point at 790, 210 seconds make three whole minutes. The
    // shift is 180, and the newest reading shows 970.
    const double shift = std::floor((static_cast<double>(now) - newest) / kSecondsPerMinute) * kSecondsPerMinute;

    std::vector<Reading> readings;
    readings.reserve(series.size());
    for (const SeriesPoint& point : oldestFirst(series)) {
        if (!point.x || !point.y) continue;
        // Age is 0 for the newest point and 1 for the oldest: between times 200 and 100, a point
        // at 175 has age 0.25 and stands at 300 in a width of 400. When the two ends share one
        // time the quotient would be 0 / 0, so the points go to the left edge.
        const double age = oldest == newest ? 1 : std::clamp((timeOf(point) - newest) / (oldest - newest), 0.0, 1.0);
        readings.push_back({width * (1 - age), toInteger(timeOf(point) + shift), plausible(*point.y)});
    }
    // A series that is out of order would make the line double back.
    if (!std::ranges::is_sorted(readings, {}, &Reading::position)) {
        // Stable, so that readings at one position keep their order from the reversed series.
        std::ranges::stable_sort(readings, {}, &Reading::position);
    }
    return readings;
}

}  // namespace

Plot plotSparkline(const Series& series, Size box) {
    Plot plot;
    ValueRange range;
    std::optional<double> newest;
    for (const SeriesPoint& point : series) {
        if (!point.y) continue;
        // Overwritten on each pass, so the oldest value remains after the loop, while `newest`
        // keeps the first one met.
        plot.first = plausible(*point.y);
        range.include(plot.first);
        if (!newest) newest = plot.first;
    }
    plot.last = newest.value_or(0);

    // At least 1, so that a single point does not divide 0 by 0. Five points lie a quarter of the
    // width apart.
    const double steps = std::max(static_cast<double>(series.size()) - 1, 1.0);
    for (const SeriesPoint& point : oldestFirst(series)) {
        const auto depth = point.y ? range.depthOf(plausible(*point.y)) : std::nullopt;
        const auto step = static_cast<double>(plot.points.size());
        plot.points.push_back({box.width * step / steps, box.height * depth.value_or(0.5)});
    }
    return plot;
}

HistoryPlot plotHistory(const Series& series, Size box, std::int64_t now) {
    HistoryPlot plot;
    plot.readings = readingsOf(series, box.width, now);
    if (plot.readings.empty()) return plot;
    plot.first = plot.readings.front().value;
    plot.last = plot.readings.back().value;

    ValueRange range;
    for (const Reading& reading : plot.readings) range.include(reading.value);
    plot.points.reserve(plot.readings.size());
    for (const Reading& reading : plot.readings) {
        plot.points.push_back({reading.position, box.height * range.depthOf(reading.value).value_or(0)});
    }
    return plot;
}

// The pointer leads into `readings` and is valid only while that vector is neither changed nor
// destroyed. The first minimum wins, and the readings start with the oldest.
const Reading* HistoryPlot::nearest(double position) const {
    const auto distance = [position](const Reading& reading) { return std::abs(reading.position - position); };
    return readings.empty() ? nullptr : &*std::ranges::min_element(readings, {}, distance);
}

}  // namespace tessavo
