#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace tessavo {

// The measurement of one list of posts. Without posts there is only `count`, and TikTok's recent posts lack that too.
struct PostMetrics {
    std::optional<std::int64_t> count;
    // The median and the lowest engagement score.
    std::optional<double> engagement;
    std::optional<double> engagement_low;
    // The age of the oldest post, in seconds.
    std::optional<double> oldest;
    // The median age, in seconds: an age and not a rate.
    std::optional<double> velocity;

    static PostMetrics read(JsonView json);
    bool operator==(const PostMetrics&) const = default;
};

// A tag has `top` and `recent`; an account has `recent` and the three counts.
struct Metrics {
    std::optional<PostMetrics> top;
    std::optional<PostMetrics> recent;
    std::optional<std::int64_t> followers;
    std::optional<std::int64_t> following;
    std::optional<std::int64_t> posts;

    static Metrics read(JsonView json);
    [[nodiscard]] std::optional<double> topEngagement() const { return top ? top->engagement : std::nullopt; }
    bool operator==(const Metrics&) const = default;
};

// One searched tag or account.
struct SearchRecord {
    // Read on the device, it is in lower case and has no "@".
    std::string search;
    bool is_user = false;
    bool exists = false;
    std::optional<std::int64_t> count;
    std::optional<std::int64_t> views;
    // True when the site shows only the tag's top posts; absent for an account.
    std::optional<bool> restricted;
    // The tags that its posts use, most used first, without "#".
    std::vector<std::string> tags;
    Metrics metrics;
    std::optional<bool> is_verified;
    std::optional<std::string> profile_picture;
    std::optional<std::string> bio;
    JsonValue auto_caption;
    JsonValue json;

    static SearchRecord read(JsonView json);
    // The members above, laid over `json`.
    [[nodiscard]] JsonValue write() const;
};

// The result of one search.
struct SearchResult {
    // One for each term, in the terms' order.
    std::vector<SearchRecord> searches;
    // The terms' tags merged, without "#".
    std::vector<std::string> hashtags;

    static SearchResult read(JsonView json);
};

// One of the tags that work best for the user's own account.
struct TopTag {
    std::string id;
    std::int64_t result_count = 0;
    // The odds, in percent, that a post of the user ranks among the tag's top posts.
    std::optional<double> rankodds;
    // The age of the oldest top post, in seconds.
    std::optional<double> oldest;
    JsonValue json;

    static TopTag read(JsonView json);
};

// The user's own account: `UserProfile{record}` makes one of an account search.
struct UserProfile : SearchRecord {
    std::vector<TopTag> toptags;

    static UserProfile read(JsonView json);
    [[nodiscard]] JsonValue write() const;
};

// One search suggestion.
struct AutocompleteItem {
    // The tag, or the account's name without "@".
    std::string id;
    bool is_user = false;
    std::optional<std::int64_t> result_count;
    JsonValue json;

    static AutocompleteItem read(JsonView json);
};

// How the server steers the site readers.
struct ServerSettings {
    // Sends every search to the server.
    bool block_local = false;
    // Tags that the readers never return.
    std::vector<std::string> droid_restricted;
    // Other markers for the start and the end of the state in a TikTok page.
    std::optional<std::string> scrapeMatch1;
    std::optional<std::string> scrapeMatch2;

    static ServerSettings read(JsonView json);
};

}  // namespace tessavo
