#pragma once

#include "app/analysis/series_plot.h"
#include "platform/display/shapes.h"

namespace tessavo {

// Green for up, red for down.
Color trendColor(Trend trend);

// The line through a plot's points, in the colour of its trend.
Line::Options trendLine(const Plot& plot);

}  // namespace tessavo
