/*
 * Builds the feeds that are alike for all users, mostly from the topics' tag lists. The trending
 * tags and the game take a daily draw from `tagsOfTheDay`, while the catalogue and the suggestions
 * walk through every list. Nothing is kept between calls: sizes are computed by `postCount` for
 * the given time.
 */
#include "sample/feeds.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "sample/pictures.h"
#include "sample/records.h"
#include "sample/world/accounts.h"
#include "sample/world/tags.h"
#include "sample/world/topics.h"

namespace tessavo::sample {
namespace {

constexpr std::size_t kTrendingTags = 20;
// Three questions of four tags.
constexpr std::size_t kGameTags = 12;

struct OtherApp {
    std::string_view id;
    std::string_view title;
};

constexpr OtherApp kOtherApps[] = {{"sample-sunsets", "Sample Sunsets: plan the golden hour"},
                                   {"sample-trails", "Sample Trails: walks near you"},
                                   {"sample-postcards", "Sample Postcards: send a view"},
                                   {"sample-sleep", "Sample Sleep: quiet evenings"}};

// One of the leading tags from each of `count` lists, drawn anew every day.
std::vector<std::string> tagsOfTheDay(std::string_view purpose, std::size_t count, Seconds now) {
    // Each list must have at least this many tags, since the index is not checked.
    constexpr std::size_t kLeadingTags = 10;
    // Seeded by purpose and day number, so calls on one day agree, while trending and game have
    // draws of their own.
    Dice dice(purpose, {}, now / kDay);
    std::vector<std::string> tags;
    for (const Topic& topic : topics()) {
        for (const TagList& list : topic.lists) {
            const std::string& tag = list.tags[dice.below(kLeadingTags)];
            // A tag may stand in several lists but is taken once, so there can be fewer tags than
            // lists.
            if (std::ranges::count(tags, tag) == 0) tags.push_back(tag);
        }
    }
    // Shuffled before the cut; otherwise the topics at the end would never get in.
    dice.shuffle(tags);
    // Needs at least `count` different tags, as `resize` would fill a shorter list with empty
    // ones.
    tags.resize(count);
    return tags;
}

Json countedEntry(const std::string& id, std::int64_t count) {
    return {{"id", id}, {"result_count", count}};
}

}  // namespace

Json trendingTags(const Context& context) {
    Json today = Json::array();
    for (const std::string& tag : tagsOfTheDay("trending", kTrendingTags, context.now)) {
        Json record = tagRecord(tag, Site::Instagram, context);
        record.erase("tags");
        record["icon"] = record["profile_picture"];
        // Posts gained in the last 24 hours: 5300 now and 5000 a day ago give 300.
        const std::int64_t newPosts = postCount(tag, context.now) - postCount(tag, context.now - kDay);
        today.push_back({{"count", newPosts}, {"tag", std::move(record)}});
    }
    return today;
}

Json listCatalogue() {
    Json categories;
    for (const Topic& topic : topics()) {
        Json& category = categories[std::string(topic.name)];
        // The topic borrows the description of its first list, so it must have one. This
        // assignment replaces the whole entry and has to precede the sub-categories.
        category = {{"name", topic.name}, {"description", topic.lists.front().description}};
        for (const TagList& list : topic.lists) {
            category["sub_categories"].push_back(
                {{"name", list.name}, {"description", list.description}, {"hashtags", list.tags}});
        }
    }
    return {{"categories", std::move(categories)}};
}

Json suggestions(Seconds now) {
    // Sorts by size, largest first, and merges repeats: a tag found in two lists has the same
    // count both times, so the pairs are equal.
    std::set<std::pair<std::int64_t, std::string>, std::greater<>> bySize;
    for (const Topic& topic : topics()) {
        for (const TagList& list : topic.lists) {
            for (const std::string& tag : list.tags) bySize.emplace(postCount(tag, now), tag);
        }
    }
    Json items = Json::array();
    for (const auto& [count, tag] : bySize) items.emplace_back(countedEntry(tag, count))["is_user"] = false;
    // Accounts follow after all tags in their own order, not sorted in by size.
    for (const Account& account : featuredAccounts()) {
        items.emplace_back(countedEntry(account.name, account.postCount))["is_user"] = true;
    }
    return items;
}

Json gameOptions(Seconds now) {
    Json options = Json::object();
    for (const std::string& tag : tagsOfTheDay("game", kGameTags, now)) {
        // Worked out before the entry is inserted, so the keys run from "1" to "12".
        const std::string position = std::to_string(options.size() + 1);
        options[position] = countedEntry(tag, postCount(tag, now));
    }
    return options;
}

Response serveOtherApps(const Context& context) {
    // Starts as null; the first access by key makes the objects and `push_back` makes the array.
    Json feed;
    for (const OtherApp& app : kOtherApps) {
        feed["data"]["cross_promotions"].push_back({{"id", app.id},
                                                    {"title", app.title},
                                                    {"url", "https://example.com/" + std::string(app.id)},
                                                    {"card", pictureUrl(context, Picture::AppCard, app.id)},
                                                    {"card_banner", pictureUrl(context, Picture::AppBanner, app.id)}});
    }
    return {.body = feed.dump()};
}

}  // namespace tessavo::sample
