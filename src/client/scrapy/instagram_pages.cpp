#include "client/scrapy/metrics.h"
#include "client/scrapy/pages.h"

namespace tessavo::scrapy::ig {
namespace {

JsonValue decode(std::string_view text) {
    return JsonValue::parse(text).value_or(JsonValue());
}

JsonView tagRecordOfJson(JsonView reply) {
    const JsonView record = reply["graphql"]["hashtag"];
    return record.isObject() ? record : reply["data"]["hashtag"];
}

JsonView tagRecordOfHtml(JsonView state) {
    for (const JsonView entry : state["entry_data"]["TagPage"].values()) {
        if (const JsonView record = entry["graphql"]["hashtag"]; record.isObject()) return record;
    }
    return {};
}

std::optional<SearchRecord> readTagRecord(JsonView hashtag, const TagReading& reading) {
    const JsonView top = hashtag["edge_hashtag_to_top_posts"]["edges"];
    const JsonView recent = hashtag["edge_hashtag_to_media"]["edges"];
    const auto count = siteNumber(hashtag["edge_hashtag_to_media"]["count"]);
    if (!top.isTable() || !recent.isTable() || !count) return std::nullopt;

    const bool topOnly = hashtag["is_top_media_only"].flag() == true && count == 0;
    SearchRecord record{.search = reading.tag,
                        .exists = true,
                        .count = count,
                        .restricted = topOnly,
                        .profile_picture = hashtag["profile_pic_url"].text()};
    Posts posts = top.items();
    const Posts recentPosts = recent.items();
    if (!posts.empty() || !recentPosts.empty()) {
        record.metrics.top = post_metrics(posts, reading.now);
        if (!topOnly) record.metrics.recent = post_metrics(recentPosts, reading.now);
        if (!record.metrics.top || (!topOnly && !record.metrics.recent)) return std::nullopt;
        posts.insert(posts.end(), recentPosts.begin(), recentPosts.end());
        record.tags = rankTags(compile_top_tags(posts), reading.restricted);
    }
    reading.hideIfRestricted(record);
    return record;
}

// What a profile and a search hit both tell of an account.
Account readUser(JsonView user) {
    const std::string name = user["username"].text().value_or("");
    return {.record = {.search = name,
                       .is_user = true,
                       .exists = true,
                       .is_verified = user["is_verified"].flag(),
                       .profile_picture = user["profile_pic_url"].text(),
                       .bio = user["biography"].text()},
            .identity = {.username = name,
                         .id = name,
                         .nice_name = name,
                         .ig_id = user["id"].textual().value_or(""),
                         .full_name = user["full_name"].text().value_or(""),
                         .is_private = user["is_private"].flag().value_or(false)}};
}

std::optional<Account> readProfile(JsonView user, std::int64_t now) {
    const JsonView timeline = user["edge_owner_to_timeline_media"];
    const JsonView followers = user["edge_followed_by"];
    const JsonView following = user["edge_follow"];
    if (!timeline["edges"].isTable() || !followers.isTable() || !following.isTable()) return std::nullopt;

    Account account = readUser(user);
    Metrics& metrics = account.record.metrics;
    metrics.followers = siteNumber(followers["count"]);
    metrics.following = siteNumber(following["count"]);
    metrics.posts = siteNumber(timeline["count"]);
    if (const Posts posts = timeline["edges"].items(); !posts.empty()) {
        metrics.recent = post_metrics(posts, now);
        if (!metrics.recent) return std::nullopt;
        account.record.tags = rankTags(compile_top_tags(posts));
    }
    return account;
}

}  // namespace

SearchRecord unknownTag(const std::string& tag) {
    return {.search = tag, .count = 0, .restricted = false};
}

Account unknownAccount(const std::string& name) {
    return {.record = {.search = name, .is_user = true, .is_verified = false}, .identity = {.username = name}};
}

std::optional<SearchRecord> readTagPage(std::string_view page, const TagReading& reading) {
    if (page.starts_with('{')) return readTagRecord(tagRecordOfJson(decode(page)), reading);
    const auto state = textBetween(page, ">window._sharedData = ", ";</script>");
    return readTagRecord(tagRecordOfHtml(decode(state.value_or(""))), reading);
}

std::optional<Account> readAccountPage(std::string_view page, const std::string& name, std::int64_t now) {
    const JsonValue reply = decode(page);
    if (!reply["data"].isObject()) return std::nullopt;
    if (const JsonView user = reply["data"]["user"]; user.isObject()) return readProfile(user, now);
    Account withheld = unknownAccount(name);
    withheld.ageRestricted = true;
    return withheld;
}

std::vector<AccountHit> readAccountHits(std::string_view page) {
    const JsonValue reply = decode(page);
    if (reply["status"].text() != "ok") return {};
    std::vector<AccountHit> hits;
    for (const JsonView entry : reply["users"].items()) {
        const JsonView user = entry["user"];
        if (!user.isObject()) return {};
        hits.push_back({readUser(user), siteNumber(entry["position"]),
                        user["has_ananymous_profile_picture"].flag().value_or(false)});
        hits.back().record.metrics.followers = siteNumber(user["follower_count"]);
    }
    return hits;
}

}  // namespace tessavo::scrapy::ig
