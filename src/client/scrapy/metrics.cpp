/*
 * Scores single posts and condenses a list of them into medians and extremes. A list goes through
 * measure, which hands each post to the site's own measuring function, gathers the scores and
 * ages, and builds the result from both series. The Instagram and TikTok paths differ in where
 * they find the time and the counts, then share one scoring formula. Nothing is kept between
 * calls.
 */
#include "client/scrapy/metrics.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "platform/device/log.h"

namespace tessavo::scrapy {
namespace {

constexpr double kWeightOfSmaller = 0.25;
constexpr double kWeightOfComment = 3;
// Stands in for a median age that is not positive, since screens divide by it.
constexpr double kLeastVelocity = 0.1;

struct MeasuredPost {
    std::int64_t time;
    double score;
};

double countOf(JsonView value) {
    // A count that is absent or unreadable weighs nothing, so a post without video_view_count is
    // scored on its likes and comments.
    return static_cast<double>(siteNumber(value).value_or(0));
}

std::optional<MeasuredPost> measureInstagram(JsonView edge) {
    const JsonView node = edge["node"];
    const JsonView likes = node["edge_media_preview_like"];
    const JsonView comments = node["edge_media_to_comment"];
    const auto time = siteNumber(node["taken_at_timestamp"]);
    // A missing time or record of counts rejects the post, whereas a single missing count is
    // merely zero.
    if (!time || !likes.isTable() || !comments.isTable()) return std::nullopt;
    return MeasuredPost{
        *time, post_engagement(countOf(likes["count"]), countOf(comments["count"]), countOf(node["video_view_count"]))};
}

std::optional<MeasuredPost> measureTikTok(JsonView item) {
    const JsonView stats = item["stats"];
    const auto time = siteNumber(item["createTime"]);
    if (!time || !stats.isTable()) return std::nullopt;
    return MeasuredPost{*time, post_engagement_tiktok(countOf(stats["diggCount"]), countOf(stats["playCount"]),
                                                      countOf(stats["commentCount"]), countOf(stats["shareCount"]))};
}

double velocityOf(const std::vector<double>& ages) {
    const double age = median(ages);
    if (age > 0) return age;
    logLine("WARNING: median age <= 0\t" + numberText(age));
    return kLeastVelocity;
}

std::optional<PostMetrics> measure(const Posts& posts, std::int64_t now,
                                   std::optional<MeasuredPost> (*measureOne)(JsonView)) {
    // An empty list must leave here, since median, min and max below need at least one value.
    if (posts.empty()) return PostMetrics{.count = 0};
    std::vector<double> scores;
    std::vector<double> ages;
    for (const JsonView post : posts) {
        const auto measured = measureOne(post);
        // One post that can't be measured voids the whole list, so no figure rests on part of it.
        if (!measured) return std::nullopt;
        scores.push_back(measured->score);
        // With now at 1000 and posts from 900, 700 and 400, the ages are 100, 300 and 600: oldest
        // is 600 and velocity 300.
        ages.push_back(static_cast<double>(now - measured->time));
    }
    return PostMetrics{.count = std::ssize(posts),
                       .engagement = median(scores),
                       .engagement_low = std::ranges::min(scores),
                       .oldest = std::ranges::max(ages),
                       .velocity = velocityOf(ages)};
}

}  // namespace

double post_engagement(double likes, double comments, double views) {
    // 100 likes, 1000 views and 10 comments give 1000 + 25 + 30 = 1055.
    return std::ceil(std::max(likes, views) + kWeightOfSmaller * std::min(likes, views) + kWeightOfComment * comments);
}

double post_engagement_tiktok(double likes, double views, double comments, double /*shares*/) {
    return post_engagement(likes, comments, views);
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    // Puts the upper middle value in place with nothing larger before it. For 4, 1, 3, 2 that is
    // the 3 at index 2; the largest before it is 2, so the median is 2.5.
    std::ranges::nth_element(values, middle);
    return values.size() % 2 == 1 ? *middle : (*std::max_element(values.begin(), middle) + *middle) / 2;
}

std::optional<PostMetrics> post_metrics(const Posts& posts, std::int64_t now) {
    return measure(posts, now, measureInstagram);
}

std::optional<PostMetrics> post_metrics_tiktok(const Posts& items, std::int64_t now) {
    return measure(items, now, measureTikTok);
}

std::optional<std::int64_t> siteNumber(JsonView value) {
    const auto number = value.numeric();
    if (!number) return std::nullopt;
    return toInteger(*number);
}

}  // namespace tessavo::scrapy
