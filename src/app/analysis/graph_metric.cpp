/*
 * Holds the saved choice of metric and turns metrics and their values into what the graphs
 * display. The choice is stored by name and read back through the same naming. The rest keeps no
 * state: it steps through the metrics of a set, picks titles and pictures, and words values and
 * changes.
 */
#include "app/analysis/graph_metric.h"

#include <cmath>

#include "app/analysis/plausible.h"
#include "base/number.h"
#include "base/utf8.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/number_format.h"
#include "framework/QV_Utils/time_format.h"

namespace tessavo {
namespace {

constexpr std::string_view kSaveKey = "selectedGraph";

}  // namespace

Metric selectedGraph() {
    // Falls back to the post count when the saved text yields no metric.
    return metricNamed(QVG.saveFile[kSaveKey].text().value_or("")).value_or(Metric::ResultCount);
}

void setSelectedGraph(Metric metric) {
    QVG.saveFile.set(kSaveKey, metricName(metric));
}

std::optional<Metric> metricAfter(const SeriesSet& set, Metric metric) {
    // Without this, an empty set would reach the read of its first key below.
    if (set.series.empty()) return std::nullopt;
    // The first key greater than `metric`. In a set that holds only `metric` there is none, so the
    // answer is `metric` itself.
    const auto next = set.series.upper_bound(metric);
    return set.has(metric) && next != set.series.end() ? next->first : set.series.begin()->first;
}

MetricLook lookOf(Metric metric) {
    switch (metric) {
        case Metric::Velocity:
        case Metric::RecentVelocity:
            return {"FREQUENCY", "app_source_folder/images/stat_frequency.png",
                    "app_source_folder/images/frequency_icon_lg.png"};
        case Metric::Engagement:
        case Metric::RecentEngagement:
            return {"ENGAGEMENT", "app_source_folder/images/stat_engagement.png",
                    "app_source_folder/images/engagement_icon_lg.png", 45};
        case Metric::Oldest:
        case Metric::RecentOldest:
            return {"STICKY PERIOD", "app_source_folder/images/stat_interest.png",
                    "app_source_folder/images/interest_icon_lg.png", 36};
        // Leaves the switch for the return at the end. Looks that give no icon width take the
        // default of `MetricLook`.
        case Metric::ResultCount: break;
    }
    return {utf8::upper(QVG.translate("posts")), "app_source_folder/images/stat_posts.png",
            "app_source_folder/images/posts_icon.png"};
}

std::string valueText(Metric metric, double value) {
    const bool isSpan = metric == Metric::Oldest || metric == Metric::RecentOldest;
    return isSpan ? simpleTime(value, TimeKind::Span, 2).text() : numberText(value);
}

Change changeBetween(double first, double current) {
    const double change = round_decimal(current - first, 2);
    // A start of 0 is divided by as if it were 1, so going from 0 to 5 gives 500 percent.
    const double percent = round_decimal(plausible(change / (first == 0 ? 1 : first) * 100), 2);
    // No change counts as up.
    const Trend trend = change >= 0 ? Trend::Up : Trend::Down;
    return {trend, QVG.translate(trend == Trend::Up ? "up" : "down") + " " + numberText(std::abs(change)) + " [" +
                       numberText(percent) + "%]"};
}

}  // namespace tessavo
