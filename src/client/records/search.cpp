#include "client/records/search.h"

#include "client/records/reading.h"
#include "client/records/writing.h"

namespace tessavo {
namespace {

std::optional<Json> write(const std::optional<PostMetrics>& metrics, JsonView source) {
    if (!metrics) return std::nullopt;
    Json json = objectFrom(source);
    put(json, "count", metrics->count);
    put(json, "engagement", metrics->engagement);
    put(json, "engagement_low", metrics->engagement_low);
    put(json, "oldest", metrics->oldest);
    put(json, "velocity", metrics->velocity);
    return std::optional<Json>(std::in_place, std::move(json));
}

Json write(const Metrics& metrics, JsonView source) {
    Json json = objectFrom(source);
    put(json, "top", write(metrics.top, source["top"]));
    put(json, "recent", write(metrics.recent, source["recent"]));
    put(json, "followers", metrics.followers);
    put(json, "following", metrics.following);
    put(json, "posts", metrics.posts);
    return json;
}

}  // namespace

PostMetrics PostMetrics::read(JsonView json) {
    return {.count = json["count"].integer(),
            .engagement = json["engagement"].number(),
            .engagement_low = json["engagement_low"].number(),
            .oldest = json["oldest"].number(),
            .velocity = json["velocity"].number()};
}

Metrics Metrics::read(JsonView json) {
    return {.top = readRecord<PostMetrics>(json["top"]),
            .recent = readRecord<PostMetrics>(json["recent"]),
            .followers = json["followers"].integer(),
            .following = json["following"].integer(),
            .posts = json["posts"].integer()};
}

SearchRecord SearchRecord::read(JsonView json) {
    return {.search = json["search"].text().value_or(""),
            .is_user = json["is_user"].flag().value_or(false),
            .exists = json["exists"].flag().value_or(false),
            .count = json["count"].integer(),
            .views = json["views"].integer(),
            .restricted = json["restricted"].flag(),
            .tags = readTexts(json["tags"]),
            .metrics = Metrics::read(json["metrics"]),
            .is_verified = json["is_verified"].flag(),
            .profile_picture = json["profile_picture"].text(),
            .bio = json["bio"].text(),
            .auto_caption = JsonValue(json["auto_caption"]),
            .json = JsonValue(json)};
}

JsonValue SearchRecord::write() const {
    Json record = objectFrom(json);
    record["search"] = search;
    record["is_user"] = is_user;
    record["exists"] = exists;
    record["tags"] = tags;
    record["metrics"] = tessavo::write(metrics, json["metrics"]);
    put(record, "count", count);
    put(record, "views", views);
    put(record, "restricted", restricted);
    put(record, "is_verified", is_verified);
    put(record, "profile_picture", profile_picture);
    put(record, "bio", bio);
    put(record, "auto_caption", auto_caption);
    return JsonValue(std::move(record));
}

SearchResult SearchResult::read(JsonView json) {
    return {.searches = readList<SearchRecord>(json["searches"]), .hashtags = readTexts(json["hashtags"])};
}

TopTag TopTag::read(JsonView json) {
    const JsonView top = json["metrics"]["top"];
    return {.id = json["id"].textual().value_or(""),
            .result_count = json["result_count"].integer().value_or(0),
            .rankodds = top["rankodds"].number(),
            .oldest = top["oldest"].number(),
            .json = JsonValue(json)};
}

UserProfile UserProfile::read(JsonView json) {
    return {SearchRecord::read(json), readList<TopTag>(json["toptags"])};
}

JsonValue UserProfile::write() const {
    Json record = objectFrom(SearchRecord::write());
    record["toptags"] = sourcesOf(toptags);
    return JsonValue(std::move(record));
}

AutocompleteItem AutocompleteItem::read(JsonView json) {
    return {.id = json["id"].textual().value_or(""),
            .is_user = json["is_user"].flag().value_or(false),
            .result_count = json["result_count"].integer(),
            .json = JsonValue(json)};
}

ServerSettings ServerSettings::read(JsonView json) {
    // An empty marker would be found everywhere.
    const auto marker = [](JsonView value) { return value.text() == "" ? std::nullopt : value.text(); };
    return {.block_local = json["block_local"].flag().value_or(false),
            .droid_restricted = readTexts(json["droid_restricted"]),
            .scrapeMatch1 = marker(json["scrapeMatch1"]),
            .scrapeMatch2 = marker(json["scrapeMatch2"])};
}

}  // namespace tessavo
