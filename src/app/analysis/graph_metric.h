#pragma once

#include <string>

#include "app/analysis/series_plot.h"

// How the history graphs choose, name and write their metric.
namespace tessavo {

// The metric that all graphs show. It is kept in the save record, and is the post count at first.
Metric selectedGraph();
void setSelectedGraph(Metric metric);

// The metric of `set` that follows `metric`: the first after the last, and for one that the set lacks.
std::optional<Metric> metricAfter(const SeriesSet& set, Metric metric);

// The top posts' and the recent posts' series of one measure look the same.
struct MetricLook {
    std::string title;
    // The large coloured picture, and the small white one with its width.
    std::string image;
    std::string icon;
    double iconWidth = 41;
};

MetricLook lookOf(Metric metric);

// A sticky period as a span of time, anything else as a plain number.
std::string valueText(Metric metric, double value);

struct Change {
    Trend trend = Trend::Up;
    // "Down 50 [-25%]"
    std::string text;
};

Change changeBetween(double first, double current);

}  // namespace tessavo
