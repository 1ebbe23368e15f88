#pragma once

#include "app/analysis/series_plot.h"
#include "platform/display/shapes.h"

namespace tessavo {

// Green for up, red for down.
Color trendColor(Trend trend);

// Keeps the two ends, and of each column only the highest and the lowest point.
std::vector<Point> thinned(const std::vector<Point>& points, double columnWidth);

// The line through a plot's points, in the colour of its trend.
Line::Options trendLine(const Plot& plot);

}  // namespace tessavo
