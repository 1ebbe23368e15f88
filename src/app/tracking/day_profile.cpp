/*
 * Condenses a series into 24 means and derives from them the figures and texts for a graph's bars.
 * The profile comes first, since the shares and the slope are measured between its lowest and
 * highest mean. The odds and the labels need no profile.
 */
#include "app/tracking/day_profile.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/core.h>

#include "base/utf8.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/maths.h"
#include "framework/QV_Utils/number_format.h"

namespace tessavo {
namespace {

constexpr int kNoon = 12;
// From here on a value is too long to be written in full.
constexpr double kCompactFrom = 100'000;

double meanOf(std::span<const SeriesPoint> points) {
    double sum = 0;
    int count = 0;
    for (const SeriesPoint& point : points) {
        if (!point.y) continue;
        sum += *point.y;
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

std::string inCapitals(std::string_view key) {
    return utf8::upper(QVG.translate(key));
}

InfoRow row(std::string_view titleKey, std::string value) {
    return {inCapitals(titleKey) + ":", std::move(value)};
}

}  // namespace

std::optional<DayProfile> DayProfile::of(const Series& series) {
    // The division drops the remainder: 50 points make buckets of 2 and leave the last 2 points
    // unused, and 23 points make none.
    const std::size_t run = series.size() / kHoursPerDay;
    if (run == 0) return std::nullopt;

    DayProfile profile;
    auto& means = profile.means;
    for (std::size_t i = 0; i < kHoursPerDay; ++i) {
        means[i] = meanOf(std::span(series).subspan(i * run, run));
        // The strict comparisons keep the earlier index on a tie, which is the newer hour.
        if (means[i] > means[profile.highest]) profile.highest = i;
        if (means[i] < means[profile.lowest]) profile.lowest = i;
    }
    return profile;
}

double DayProfile::share(double value) const {
    return isFlat() ? 0.5 : normalize(value, means[highest], means[lowest]);
}

double trendSlope(const Series& series, const DayProfile& profile) {
    // Leaving early on a flat day also protects the divisions below, as long as the profile was
    // made from this series: one that is not flat needs at least 24 points.
    if (profile.isFlat()) return 0;
    const auto count = static_cast<double>(series.size());
    double covariance = 0;
    double variance = 0;
    // The newest point gets 0.5 and the oldest -0.5, so a positive slope means that the values are
    // rising.
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Time is measured from the middle of the day, which makes its mean 0.
        const double x = 0.5 - static_cast<double>(i) / (count - 1);
        const auto& value = series[i].y;
        if (value) covariance += x * profile.share(*value);
        variance += x * x;
    }
    return covariance / variance;
}

int hourlyRankOdds(double ownEngagement, double value) {
    // An own engagement of 75 against a value of 100 gives 0.25, so 25 percent. From one and a
    // half times the value upwards the result stays at 99, and a value of 0 or less gives 1.
    const double odds = value > 0 ? ownEngagement / value - 0.5 : 0;
    return static_cast<int>(std::clamp(std::ceil(odds * 100), 1.0, 99.0));
}

std::string hourLabel(int hour) {
    // Midnight and noon need their own words because both leave 0 after the division by 12,
    // whereas 15 leaves 3 and becomes "3PM".
    if (hour == 0) return inCapitals("midnight");
    if (hour == kNoon) return inCapitals("noon");
    return fmt::format("{}{}", hour % kNoon, hour < kNoon ? "AM" : "PM");
}

std::string hourSpanLabel(int hour) {
    // The remainder turns the end of hour 23 into hour 0, so the last span ends at midnight.
    return hourLabel(hour) + " - " + hourLabel((hour + 1) % static_cast<int>(kHoursPerDay));
}

InfoRow timeRow(int hour) {
    return row("time", hourLabel(hour));
}

std::vector<InfoRow> valueRows(Metric metric, double value, double ownEngagement) {
    const double whole = round_decimal(value);
    if (metric == Metric::ResultCount) return {row("posts", pretty_number(whole, NumberKind::T))};
    return {row("engagement1", pretty_number(whole, value >= kCompactFrom ? NumberKind::K : NumberKind::T)),
            row("your_rank_odds", fmt::format("~{}%", hourlyRankOdds(ownEngagement, value)))};
}

}  // namespace tessavo
