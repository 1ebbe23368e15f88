/*
 * Condenses the records of several tags into one set of figures and turns those into four chart
 * bars. Each figure is bounded as it is read, so sums and averages stay finite even for absurd
 * input. The bars take their full marks from the site, because TikTok's numbers run on another
 * scale.
 */
#include "app/analysis/tag_figures.h"

#include "app/analysis/plausible.h"
#include "base/number.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/number_format.h"
#include "framework/QV_Utils/time_format.h"

namespace tessavo {
namespace {

constexpr double kShortestBar = 0.1;
constexpr double kLongestInHours = 23 * kSecondsPerHour;

// The values at which the bars are full.
constexpr double kTopPosts = 10e6, kTopPostsTikTok = 100e6;
constexpr double kTopStickyPeriod = 7 * kSecondsPerHour;
constexpr double kTopEngagement = 2000, kTopEngagementTikTok = 99e6;
constexpr double kTopPostsPerDay = 10'000;
constexpr double kTopViews = 100e9;

bool isIncluded(const SearchRecord& record) {
    return record.exists && record.restricted == false && record.metrics.top && record.metrics.recent;
}

template <class Number>
double orZero(std::optional<Number> figure) {
    return plausible(static_cast<double>(figure.value_or(0)));
}

double fractionOf(double value, double top) {
    // The lower limit keeps a stub of a bar visible for tiny or zero values. Against a top of
    // 10,000, a value of 5000 gives 0.5, while 500 would give 0.05 and is raised to 0.1.
    return std::clamp(value / top, kShortestBar, 1.0);
}

std::string rounded(double value, int decimals) {
    return numberText(round_decimal(value, decimals));
}

ChartBar stickyBar(double seconds) {
    // Exactly 23 hours still reads as hours; anything longer is given in days with one decimal.
    const bool inDays = seconds > kLongestInHours;
    return {QVG.translate("sticky_period"),
            inDays ? rounded(seconds / kSecondsPerDay, 1) : rounded(seconds / kSecondsPerHour, 2),
            QVG.translate(inDays ? "days" : "hours"), fractionOf(seconds, kTopStickyPeriod)};
}

ChartBar postRateBar(double perMinute) {
    const double perHour = 60 * perMinute;
    const double perDay = 24 * perHour;
    const auto bar = [&](std::string value, std::string_view unit) -> ChartBar {
        return {QVG.translate("post_velocity"), std::move(value), QVG.translate(unit),
                fractionOf(perDay, kTopPostsPerDay)};
    };
    // Picks the largest rate unit that still shows more than 1. A rate of 0.5 per minute reads as
    // 30 per hour, and 0.01 per minute, being 0.6 per hour, reads as 14.4 per day. The bar's
    // height is measured per day in each case, so it does not jump when the unit changes.
    if (perMinute > 1) return bar(rounded(perMinute, 2), "new_posts_per_min");
    if (perHour > 1) return bar(rounded(perHour, 1), "new_posts_per_hour");
    return bar(rounded(perDay, 1), "new_posts_per_day");
}

}  // namespace

TagFigures tagFigures(const std::vector<SearchRecord>& records, SocialSite site) {
    TagFigures sums;
    std::optional<double> stickyPeriod;
    double included = 0, velocity = 0, recentPosts = 0;
    for (const SearchRecord& record : records) {
        // This check comes first because both metrics are dereferenced right below.
        if (!isIncluded(record)) continue;
        const PostMetrics& top = *record.metrics.top;
        const PostMetrics& recent = *record.metrics.recent;
        ++included;
        sums.posts += orZero(record.count);
        sums.engagement += orZero(top.engagement);
        sums.views += orZero(record.views);
        velocity += orZero(recent.velocity);
        recentPosts += orZero(site == SocialSite::TikTok ? top.count : recent.count);
        // A tag without an oldest top post leaves the minimum as it is.
        if (top.oldest) stickyPeriod = std::min(*top.oldest, stickyPeriod.value_or(*top.oldest));
    }
    // Returning here keeps the averages below from dividing by 0.
    if (included == 0) return {.incomplete = true};

    const bool incomplete = recentPosts == 0;
    // Velocities and post counts are summed before they are divided, so a tag with more posts does
    // not weigh the same as one with few. Velocities of 300 and 900 over 10 and 30 posts make 30
    // seconds per post, or 2 posts per minute. Without recent posts the divisor is 1, which only
    // avoids a division by 0; `incomplete` marks the result.
    const double secondsPerPost = velocity / (incomplete ? 1 : recentPosts);
    return {.posts = sums.posts / included,
            .engagement = sums.engagement / included,
            .views = sums.views / included,
            .postsPerMinute = secondsPerPost == 0 ? 0 : plausible(kSecondsPerMinute / secondsPerPost),
            .stickyPeriod = orZero(stickyPeriod),
            .incomplete = incomplete};
}

bool hasAnyCount(const std::vector<SearchRecord>& records) {
    // A record without a count compares as not above 0.
    return std::ranges::any_of(records, [](const SearchRecord& record) { return record.count > 0; });
}

std::string searchText(const std::vector<SearchRecord>& records) {
    std::string text;
    for (const SearchRecord& record : records) {
        // Empty terms are skipped before the comma is added, so "a", "" and "b" give "a,b".
        if (!record.search.empty()) text += (text.empty() ? "" : ",") + record.search;
    }
    return text;
}

std::array<ChartBar, 4> chartBars(const TagFigures& figures, SocialSite site) {
    const bool tikTok = site == SocialSite::TikTok;
    const ChartBar posts{QVG.translate("num_of_posts"), pretty_number(figures.posts), "",
                         fractionOf(figures.posts, tikTok ? kTopPostsTikTok : kTopPosts)};
    const ChartBar engagement{QVG.translate("engagement"), pretty_number(figures.engagement),
                              QVG.translate("likes_views_per_posts"),
                              fractionOf(figures.engagement, tikTok ? kTopEngagementTikTok : kTopEngagement)};
    const ChartBar views{"View Count", pretty_number(figures.views), "", fractionOf(figures.views, kTopViews)};
    // The order of the bars is fixed; only the last one depends on the site.
    return {posts, stickyBar(figures.stickyPeriod), engagement, tikTok ? views : postRateBar(figures.postsPerMinute)};
}

}  // namespace tessavo
