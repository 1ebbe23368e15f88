#include "sample/records.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/utf8.h"
#include "sample/pictures.h"
#include "sample/world/accounts.h"
#include "sample/world/tags.h"

namespace tessavo::sample {
namespace {

constexpr std::size_t kTagsPerResult = 50;
constexpr std::size_t kTopTags = 10;

struct Range {
    int points;
    Seconds step;
};

constexpr Range kPastDay{48, kHour / 2};
constexpr Range kPastWeek{84, 2 * kHour};
constexpr Range kPastWeekByDay{7, kDay};
constexpr Range kPastMonth{30, kDay};
constexpr Range kPastQuarter{45, 2 * kDay};
constexpr Range kPastYear{52, kWeek};

// How many series a set holds; each includes the ones before it.
enum class Detail { Count, TopPosts, RecentPosts };

double toHundredths(double seconds) {
    return std::round(seconds * 100) / 100;
}

Json metricsOf(const Posts& posts) {
    const Metrics metrics = measure(posts);
    return {{"count", metrics.count},
            {"engagement", metrics.engagement},
            {"engagement_low", std::llround(metrics.lowestEngagement)},
            {"oldest", std::llround(metrics.oldest)},
            {"velocity", toHundredths(metrics.medianAge)}};
}

Json tagMetrics(const std::string& tag, Seconds now) {
    return {{"top", metricsOf(topPosts(tag, now))}, {"recent", metricsOf(recentPosts(tag, now))}};
}

std::vector<std::string> leading(std::vector<std::string> tags) {
    tags.resize(std::min(tags.size(), kTagsPerResult));
    return tags;
}

Json seriesSet(const std::string& tag, Seconds now, Range range, Detail detail = Detail::RecentPosts) {
    Json set{{"meta", {{"amt", range.points}}}};
    for (int index = 0; index < range.points; ++index) {
        const Seconds time = now - index * range.step;
        const auto plot = [&](const std::string& series, Json value) {
            Json& point = set[series].emplace_back();
            point["x"] = time;
            point["y"] = std::move(value);
        };
        const auto plotMetrics = [&](const std::string& prefix, const Metrics& metrics) {
            plot(prefix + "velocity", toHundredths(metrics.medianAge));
            plot(prefix + "engagement", metrics.engagement);
            plot(prefix + "oldest", toHundredths(metrics.oldest));
        };
        plot("result_count", postCount(tag, time));
        if (detail >= Detail::TopPosts) plotMetrics("", measure(topPosts(tag, time)));
        if (detail >= Detail::RecentPosts) plotMetrics("recent_", measure(recentPosts(tag, time)));
    }
    return set;
}

// In percent, reckoned as the app's gauge does so that the two show the same figure.
int rankOdds(double ownEngagement, const Metrics& top) {
    const double againstMedian = ownEngagement / top.engagement - 0.5;
    const double againstLowest = std::min(ownEngagement / top.lowestEngagement - 0.5, 1.0);
    const double odds = againstLowest > 0 ? (againstMedian + againstLowest) / 2 : againstMedian;
    return static_cast<int>(std::clamp(std::ceil(100 * odds), 1.0, 99.0));
}

}  // namespace

Json tagRecord(const std::string& tag, Site site, const Context& context) {
    const bool exists = tagExists(tag) && tag != kBannedTag;
    Json record{{"search", tag}, {"is_user", false},      {"exists", exists},         {"restricted", false},
                {"count", 0},    {"tags", Json::array()}, {"metrics", Json::object()}};
    if (!exists) return record;

    record["tags"] = leading(relatedTags(tag));
    record["profile_picture"] = pictureUrl(context, Picture::Tag, tag);
    if (site == Site::TikTok) {
        const Challenge challenge = challengeOf(tag, context.now);
        record["count"] = challenge.videoCount;
        record["views"] = challenge.viewCount;
        record["metrics"] = {{"top", metricsOf(challenge.videos)}, {"recent", Json::object()}};
    } else if (tag == kRestrictedTag) {
        record["restricted"] = true;
        record["metrics"]["top"] = metricsOf(topPosts(tag, context.now));
    } else {
        record["count"] = postCount(tag, context.now);
        record["metrics"] = tagMetrics(tag, context.now);
    }
    return record;
}

Json accountRecord(const std::string& name, const Context& context) {
    const auto account = findAccount(name);
    Json record{{"search", name},
                {"is_user", true},
                {"exists", account.has_value()},
                {"tags", Json::array()},
                {"metrics", Json::object()}};
    if (!account) return record;

    record["tags"] = leading(account->tags);
    record["is_verified"] = account->verified;
    record["bio"] = account->bio;
    record["profile_picture"] = pictureUrl(context, Picture::Account, name);
    record["metrics"] = {
        {"followers", account->followers}, {"following", account->following}, {"posts", account->postCount}};
    if (!account->latestPosts.empty()) record["metrics"]["recent"] = metricsOf(account->latestPosts);
    return record;
}

Json searchResult(Json records) {
    std::vector<std::string> merged;
    for (std::size_t rank = 0; rank < kTagsPerResult && merged.size() < kTagsPerResult; ++rank) {
        for (const JsonView record : JsonView(records).items()) {
            const auto tag = record["tags"].at(rank).text();
            if (tag && std::ranges::count(merged, *tag) == 0) merged.push_back(*tag);
        }
    }
    return {{"searches", std::move(records)}, {"hashtags", leading(std::move(merged))}};
}

Json graphSet(const std::string& tag, Seconds now) {
    return {{"id", tag},
            {"stats", seriesSet(tag, now, kPastDay)},
            {"stats2", seriesSet(tag, now, kPastWeek)},
            {"stats3", seriesSet(tag, now, kPastMonth)},
            {"stats4", seriesSet(tag, now, kPastQuarter)},
            {"stats5", seriesSet(tag, now, kPastYear)}};
}

Json trackedTag(const std::string& id, Seconds trackedSince, const Context& context) {
    const std::string tag = utf8::lower(id);
    return {{"id", id},
            {"icon", pictureUrl(context, Picture::Tag, tag)},
            {"created_time", trackedSince},
            {"result_count", postCount(tag, context.now)},
            {"metrics", tagMetrics(tag, context.now)},
            {"stats", seriesSet(tag, context.now, kPastDay, Detail::TopPosts)},
            {"stats2", seriesSet(tag, context.now, kPastWeek, Detail::Count)},
            {"stats3", seriesSet(tag, context.now, kPastWeekByDay, Detail::Count)}};
}

Json topTags(const std::string& name, Seconds now) {
    const Account account = findAccount(name).value_or(Account());
    const double own = measure(account.latestPosts).engagement;
    std::vector<std::pair<int, std::string>> chances;
    for (const std::string& tag : account.tags) chances.emplace_back(rankOdds(own, measure(topPosts(tag, now))), tag);

    // A tag that is won for certain is too small to be worth much, so good odds beat perfect ones.
    constexpr int kBestOdds = 70;
    std::ranges::stable_sort(chances, {}, [](const auto& chance) { return std::abs(chance.first - kBestOdds); });
    chances.resize(std::min(chances.size(), kTopTags));
    std::ranges::sort(chances, std::greater());

    Json list = Json::array();
    for (const auto& [odds, tag] : chances) {
        Json metrics = tagMetrics(tag, now);
        metrics["top"]["rankodds"] = odds;
        list.push_back({{"id", tag}, {"result_count", postCount(tag, now)}, {"metrics", std::move(metrics)}});
    }
    return list;
}

}  // namespace tessavo::sample
