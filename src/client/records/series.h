#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace tessavo {

// What a series measures: a tag's post count, three measures of its top posts and the same three of its recent posts.
enum class Metric { ResultCount, Velocity, Engagement, Oldest, RecentVelocity, RecentEngagement, RecentOldest };

// The name on the wire and in the save file: "result_count", "recent_velocity".
std::string_view metricName(Metric metric);
std::optional<Metric> metricNamed(std::string_view name);

// A place in a series that holds no point has neither a time nor a value.
struct SeriesPoint {
    // Seconds since 1970.
    std::optional<std::int64_t> x;
    std::optional<double> y;

    bool operator==(const SeriesPoint&) const = default;
};

// Newest first.
using Series = std::vector<SeriesPoint>;

// The series of one tag over one range of time.
struct SeriesSet {
    std::map<Metric, Series> series;
    // How many points the server says each series has; the lists need not agree.
    std::optional<std::int64_t> amt;

    static SeriesSet read(JsonView json);

    [[nodiscard]] bool has(Metric metric) const { return series.contains(metric); }
    // Empty when the set lacks the metric.
    const Series& operator[](Metric metric) const;
};

// The history of one searched tag over the last day, week, month, three months and year.
struct GraphSet {
    std::string id;
    SeriesSet stats;
    SeriesSet stats2;
    SeriesSet stats3;
    SeriesSet stats4;
    SeriesSet stats5;

    static GraphSet read(JsonView json);
};

}  // namespace tessavo
