#pragma once

#include <vector>

#include "base/geometry.h"
#include "client/records/series.h"

namespace tessavo {

enum class Trend { Up, Down };

// A series laid out in a box whose origin is its top left corner: the oldest point at the left, the highest at the top.
struct Plot {
    std::vector<Point> points;
    // The oldest and the newest value; 0 when there is none.
    double first = 0;
    double last = 0;

    [[nodiscard]] bool hasLine() const { return points.size() >= 2; }
    [[nodiscard]] Trend trend() const { return first <= last ? Trend::Up : Trend::Down; }
};

// Points at equal steps. A flat series, and a point without a value, lie on the middle line.
Plot plotSparkline(const Series& series, Size box);

// What the history graph reads out for one point.
struct Reading {
    // From the box's left edge.
    double position = 0;
    std::int64_t time = 0;
    double value = 0;
};

struct HistoryPlot : Plot {
    // One for each of `points`.
    std::vector<Reading> readings;

    // Of equally near readings, the oldest. Null when there is none.
    [[nodiscard]] const Reading* nearest(double position) const;
};

// Points placed by their time; those without a value are passed over, and a flat series lies along the top. The times
// of the readings are shifted by whole minutes, so that the newest is within a minute of `now`.
HistoryPlot plotHistory(const Series& series, Size box, std::int64_t now);

}  // namespace tessavo
