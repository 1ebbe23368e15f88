/*
 * Turns engagement figures into a percentage and into pin positions on a bar. The figures taken
 * from records are bounded by plausible before they are summed or divided, so the quotients behind
 * the odds stay finite. The pin layout shares nothing with the odds and works from two plain point
 * values.
 */
#include "app/analysis/rank_odds.h"

#include <cmath>

#include "app/analysis/plausible.h"

namespace tessavo {
namespace {

constexpr double kFullPoints = 2000;
constexpr double kFullPlace = 0.95;
// Keeps a whole percentage that was computed as 5.000000000000004 from being rounded up.
constexpr double kRoundingNoise = 1e-9;

// Half of the rival's points give 0, and one and a half times as many give 1.
double lead(double ownPoints, double rivalPoints) {
    return rivalPoints > 0 ? ownPoints / rivalPoints - 0.5 : 0;
}

}  // namespace

TopPostPoints topPostPoints(const std::vector<SearchRecord>& records) {
    // Without records the mean would be 0 / 0.
    if (records.empty()) return {};
    TopPostPoints sums;
    for (const SearchRecord& record : records) {
        const auto& top = record.metrics.top;
        if (!record.exists || !top || !top->engagement || !top->engagement_low) continue;
        sums.usual += plausible(*top->engagement);
        sums.lowest += plausible(*top->engagement_low);
    }
    const auto count = static_cast<double>(records.size());
    return {sums.usual / count, sums.lowest / count};
}

double accountPoints(const SearchRecord& account) {
    return plausible(account.metrics.recent.value_or(PostMetrics()).engagement.value_or(0));
}

int rankOdds(double ownPoints, TopPostPoints tags) {
    const double overUsual = lead(ownPoints, tags.usual);
    const double overLowest = std::min(lead(ownPoints, tags.lowest), 1.0);
    // With 1000 own points against 1000 usual and 500 lowest, the leads are 0.5 and 1 (capped from
    // 1.5), so the blend is 0.75 and the odds are 75. A lowest figure of 0 gives no lead, and the
    // usual one then decides alone.
    const double blend = overLowest > 0 ? (overUsual + overLowest) / 2 : overUsual;
    return static_cast<int>(std::clamp(std::ceil(100 * blend - kRoundingNoise), 1.0, 99.0));
}

PinPlaces pinPlaces(double ownPoints, double tagPoints, double barWidth) {
    const auto place = [&](double points) {
        return barWidth * kFullPlace * std::clamp(points / kFullPoints, 0.0, 1.0);
    };
    const double person = place(ownPoints);
    const double tag = place(tagPoints);
    if (std::abs(person - tag) >= kPinWidth) return {person, tag};
    // The pin with fewer points keeps its place and the other moves right of it. Two equal values
    // of 1000 on a bar of 400 both fall on 190, so the person goes to 232.
    if (ownPoints < tagPoints) return {person, person + kPinWidth};
    return {tag + kPinWidth, tag};
}

}  // namespace tessavo
