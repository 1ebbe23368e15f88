/*
 * Makes two separate passes over points sorted by x, and each answers a new list with both ends
 * kept. One drops points column by column, the other adds points along a cubic between neighbours.
 * Cubics that meet at a point take its slope from the same function, so they join without a kink.
 */
#include "app/analysis/curve.h"

#include <cmath>

namespace tessavo {
namespace {

// Straight pieces of this width read as a curve.
constexpr double kPieceWidth = 2.5;

double slope(Point from, Point to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

// Level at a peak, and otherwise the harmonic mean of the slopes on both sides, which cannot overshoot.
double tangentAt(const std::vector<Point>& points, std::size_t index) {
    if (index == 0) return slope(points[0], points[1]);
    const double before = slope(points[index - 1], points[index]);
    if (index + 1 == points.size()) return before;
    const double after = slope(points[index], points[index + 1]);
    // A positive product means that neither slope is zero, so both reciprocals exist: slopes of 1
    // and 3 give 2 / (1 + 1/3) = 1.5.
    return before * after > 0 ? 2 / (1 / before + 1 / after) : 0;
}

// Adds the cubic between the point at `index` and the next one, without its ends.
void bridge(const std::vector<Point>& points, std::size_t index, std::vector<Point>& curve) {
    const Point from = points[index];
    const Point to = points[index + 1];
    const double width = to.x - from.x;
    // Each end's tangent, followed for a third of the width, gives an inner control value of the
    // cubic. With thirds, x grows evenly with t and needs no cubic of its own.
    const double leaving = from.y + tangentAt(points, index) * width / 3;
    const double arriving = to.y - tangentAt(points, index + 1) * width / 3;
    // A gap of 10 makes 4 pieces and so 3 new points; one below 5 gets none and stays straight.
    const int pieces = static_cast<int>(width / kPieceWidth);
    for (int piece = 1; piece < pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces;
        const double middle = std::lerp(leaving, arriving, t);
        const double early = std::lerp(std::lerp(from.y, leaving, t), middle, t);
        const double late = std::lerp(middle, std::lerp(arriving, to.y, t), t);
        curve.push_back({from.x + t * width, std::lerp(early, late, t)});
    }
}

}  // namespace

std::vector<Point> thinned(const std::vector<Point>& points, double columnWidth) {
    if (points.size() <= 2) return points;
    std::vector<Point> kept{points.front()};
    const auto last = points.end() - 1;
    // A column begins at its first point, not on a fixed grid. The search starts one further on,
    // so a column is never empty and the loop always advances.
    for (auto start = points.begin() + 1; start != last;) {
        const auto end = std::find_if(start + 1, last, [&](Point point) { return point.x >= start->x + columnWidth; });
        const auto [top, bottom] = std::ranges::minmax_element(start, end, {}, &Point::y);
        // The earlier of the two goes first, which keeps x in order.
        kept.push_back(*std::min(top, bottom));
        if (top != bottom) kept.push_back(*std::max(top, bottom));
        start = end;
    }
    kept.push_back(*last);
    return kept;
}

std::vector<Point> smoothed(const std::vector<Point>& points) {
    std::vector<Point> curve;
    for (std::size_t index = 0; index < points.size(); ++index) {
        curve.push_back(points[index]);
        if (index + 1 < points.size()) bridge(points, index, curve);
    }
    return curve;
}

}  // namespace tessavo
