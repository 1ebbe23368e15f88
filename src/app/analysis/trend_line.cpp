#include "app/analysis/trend_line.h"

#include "framework/setup.h"

namespace tessavo {
namespace {

constexpr double kStrokeWidth = 4;

}  // namespace

Color trendColor(Trend trend) {
    return trend == Trend::Up ? Setup::UP_GREEN : Setup::DOWN_RED;
}

Line::Options trendLine(const Plot& plot) {
    return {plot.points, trendColor(plot.trend()), kStrokeWidth};
}

}  // namespace tessavo
