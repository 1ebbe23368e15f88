#include "app/analysis/trend_line.h"

#include <algorithm>

#include "framework/setup.h"

namespace tessavo {
namespace {

constexpr double kStrokeWidth = 4;

}  // namespace

Color trendColor(Trend trend) {
    return trend == Trend::Up ? Setup::UP_GREEN : Setup::DOWN_RED;
}

std::vector<Point> thinned(const std::vector<Point>& points, double columnWidth) {
    if (points.size() <= 2) return points;
    std::vector<Point> kept{points.front()};
    const auto last = points.end() - 1;
    for (auto start = points.begin() + 1; start != last;) {
        const auto end = std::find_if(start + 1, last, [&](Point point) { return point.x >= start->x + columnWidth; });
        const auto [top, bottom] = std::ranges::minmax_element(start, end, {}, &Point::y);
        kept.push_back(*std::min(top, bottom));
        if (top != bottom) kept.push_back(*std::max(top, bottom));
        start = end;
    }
    kept.push_back(*last);
    return kept;
}

Line::Options trendLine(const Plot& plot) {
    // Within a column as wide as the stroke, the stroke shows only how high and how low the line goes, and a year of
    // points would take far longer to paint than a frame lasts.
    return {thinned(plot.points, kStrokeWidth), trendColor(plot.trend()), kStrokeWidth};
}

}  // namespace tessavo
