#pragma once

#include <vector>

#include "base/geometry.h"

// How a graph's points, which run from left to right, become a line that is quick to paint and easy to read.
namespace tessavo {

// Keeps the two ends, and of each column only the highest and the lowest point.
std::vector<Point> thinned(const std::vector<Point>& points, double columnWidth);

// Fills wide gaps with a curve that passes through every point and never swings beyond its neighbours, so it shows no
// peak that the points lack.
std::vector<Point> smoothed(const std::vector<Point>& points);

}  // namespace tessavo
