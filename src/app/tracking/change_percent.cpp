/*
 * Compares the posts gained since the oldest point of the tag's main series with the average gain
 * per day in a longer-term one. Every lookup may come back empty, and that emptiness is passed up
 * until it becomes the result.
 */
#include "app/tracking/change_percent.h"

#include <cmath>

#include "framework/QV_Utils/number_format.h"

namespace tessavo {
namespace {

constexpr double kFinePointsPerDay = 12;

// The post count at a point, counted from 1 for the newest. The number comes from the server and may be anything.
std::optional<double> postsAt(const SeriesSet& set, std::optional<std::int64_t> point) {
    const Series& counts = set[Metric::ResultCount];
    if (!point || *point < 1 || *point > std::ssize(counts)) return std::nullopt;
    return counts[static_cast<std::size_t>(*point - 1)].y;
}

std::optional<double> postsPerDay(const SeriesSet& set, double pointsPerDay) {
    const auto newest = postsAt(set, 1);
    const auto oldest = postsAt(set, set.amt);
    if (!newest || !oldest) return std::nullopt;
    // Finding the oldest point proves that the amount is set and at least 1, so this never divides
    // by zero. A gain of 100 over 24 points at 12 a day is 50 a day.
    return (*newest - *oldest) / (static_cast<double>(*set.amt) / pointsPerDay);
}

std::optional<double> dailyAverage(const TrackedTag& tag) {
    if (tag.stats3 && tag.stats3->has(Metric::ResultCount)) return postsPerDay(*tag.stats3, 1);
    if (tag.stats2) return postsPerDay(*tag.stats2, kFinePointsPerDay);
    return std::nullopt;
}

}  // namespace

std::optional<double> changePercent(const TrackedTag& tag) {
    const auto atDayStart = postsAt(tag.stats, tag.stats.amt);
    const auto average = dailyAverage(tag);
    if (!atDayStart || !average) return std::nullopt;

    const double today = static_cast<double>(tag.result_count.value_or(0)) - *atDayStart;
    // Without an average to divide by, each new post counts as 100 percent, so 3 posts give 300.
    // Otherwise 60 posts against an average of 50 give 20.
    const double change = *average == 0 ? 100 * today : round_decimal((today - *average) / *average * 100, 1);
    if (!std::isfinite(change)) return std::nullopt;
    return change;
}

}  // namespace tessavo
