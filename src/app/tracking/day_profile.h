#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/records/series.h"

// What the bar graph of a tracked tag works out from the last day of a series.
namespace tessavo {

inline constexpr std::size_t kHoursPerDay = 24;

// A series averaged into hourly buckets, the newest first.
struct DayProfile {
    std::array<double, kHoursPerDay> means{};
    // Among equal buckets, the newest.
    std::size_t highest = 0;
    std::size_t lowest = 0;

    // Nothing for fewer than 24 points. Each bucket takes as many points as the next, so the oldest few may be left
    // over. A mean skips the points without a value, and is 0 when none has one.
    static std::optional<DayProfile> of(const Series& series);

    [[nodiscard]] bool isFlat() const { return means[highest] == means[lowest]; }
    // Where a value lies between the lowest bucket (0) and the highest (1); 0.5 on a flat day.
    [[nodiscard]] double share(double value) const;
};

// The slope of the least-squares line through the shares of all points, with the day as the unit of time.
double trendSlope(const Series& series, const DayProfile& profile);

// The odds, from 1 to 99 percent, that a post with the user's usual engagement ranks in an hour with that value.
int hourlyRankOdds(double ownEngagement, double value);

// For an hour from 0 to 23: "3PM", and "3PM - 4PM".
std::string hourLabel(int hour);
std::string hourSpanLabel(int hour);

// One line of a bar's popup.
struct InfoRow {
    std::string title;
    std::string value;

    bool operator==(const InfoRow&) const = default;
};

InfoRow timeRow(int hour);
std::vector<InfoRow> valueRows(Metric metric, double value, double ownEngagement);

}  // namespace tessavo
