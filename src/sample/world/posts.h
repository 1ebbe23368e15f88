#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sample/world/dice.h"

// Made-up posts. The sites' pages show them and the back end measures the same ones, so the two agree.
namespace tessavo::sample {

struct Post {
    // In seconds. A big tag gets several posts a second, so whole ones would put steps into its graphs.
    double age = 0;
    std::int64_t likes = 0;
    std::int64_t comments = 0;
    std::int64_t views = 0;
};

using Posts = std::vector<Post>;

// What a run of posts looks like, give or take.
struct PostStyle {
    std::size_t count = 12;
    // The seconds from one post to the next.
    double gap = kDay;
    double likes = 100;
    double viewsPerLike = 0;
};

// Newest first.
Posts makePosts(Dice dice, const PostStyle& style);

// A tag's posts at a moment. Their figures move smoothly with the moment, in a daily rhythm.
Posts topPosts(std::string_view tag, Seconds time);
Posts recentPosts(std::string_view tag, Seconds time);

// A tag on TikTok.
struct Challenge {
    std::int64_t videoCount = 0;
    std::int64_t viewCount = 0;
    Posts videos;
};

Challenge challengeOf(std::string_view tag, Seconds time);

// The figures by which the app judges a list of posts.
struct Metrics {
    std::size_t count = 0;
    double engagement = 0;
    double lowestEngagement = 0;
    double oldest = 0;
    double medianAge = 0;
};

Metrics measure(const Posts& posts);

// The tags of each of `posts` posts, dealt so that the earlier a tag stands in `ranked`, the more posts carry it.
std::vector<std::vector<std::string>> dealTags(std::span<const std::string> ranked, std::size_t posts);

}  // namespace tessavo::sample
