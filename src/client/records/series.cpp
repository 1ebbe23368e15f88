#include "client/records/series.h"

#include <algorithm>
#include <array>

namespace tessavo {
namespace {

// In the order of `Metric`.
constexpr std::array<std::string_view, 7> kMetricNames{"result_count",    "velocity",          "engagement",   "oldest",
                                                       "recent_velocity", "recent_engagement", "recent_oldest"};

}  // namespace

std::string_view metricName(Metric metric) {
    return kMetricNames.at(static_cast<std::size_t>(metric));
}

std::optional<Metric> metricNamed(std::string_view name) {
    const auto* found = std::ranges::find(kMetricNames, name);
    if (found == kMetricNames.end()) return std::nullopt;
    return static_cast<Metric>(found - kMetricNames.begin());
}

SeriesSet SeriesSet::read(JsonView json) {
    SeriesSet set{.amt = json["meta"]["amt"].integer()};
    for (const auto& [name, points] : json.members()) {
        const auto metric = metricNamed(name);
        if (!metric || !points.isTable()) continue;
        Series& series = set.series[*metric];
        for (const JsonView point : points.items()) series.push_back({point["x"].integer(), point["y"].number()});
    }
    return set;
}

const Series& SeriesSet::operator[](Metric metric) const {
    static const Series kNone;
    return has(metric) ? series.at(metric) : kNone;
}

GraphSet GraphSet::read(JsonView json) {
    return {.id = json["id"].textual().value_or(""),
            .stats = SeriesSet::read(json["stats"]),
            .stats2 = SeriesSet::read(json["stats2"]),
            .stats3 = SeriesSet::read(json["stats3"]),
            .stats4 = SeriesSet::read(json["stats4"]),
            .stats5 = SeriesSet::read(json["stats5"])};
}

}  // namespace tessavo
