/*
 * Makes the posts of tags and accounts, and measures them. For a tag, `reach` and `mood` turn the
 * name and the moment into a `PostStyle`, from which `makePosts` throws the posts. The seeds leave
 * out the time, so a post keeps its luck from one moment to the next while its age and likes slide
 * along.
 */
#include "sample/world/posts.h"

#include <algorithm>
#include <cmath>

#include "sample/world/tags.h"

namespace tessavo::sample {
namespace {

// A factor around 1 that crests every evening and wanders over hours, days and months.
double mood(std::string_view tag, std::string_view aspect, Seconds time) {
    Dice dice(tag, aspect);
    const double days = static_cast<double>(time) / kDay;
    const double evening = dice.between(0.7, 0.9);
    // The swings add up to 0.56, so the factor stays between 0.44 and 1.56, and callers can divide
    // by it.
    return 1 + 0.16 * wave(days - evening) + 0.05 * dice.drift(days * 8) + 0.1 * dice.drift(days / 4) +
           0.25 * dice.drift(days / 50);
}

// Grows with the tag, but far more slowly: 1,000 for a million posts.
double reach(std::string_view tag, Seconds time) {
    return std::sqrt(static_cast<double>(postCount(tag, time))) * Dice(tag, "reach").between(0.6, 1.4);
}

double score(const Post& post) {
    // With 100 likes, 1,100 views and 3 comments, the score is 1,109 + 25 = 1,134.
    const auto [lesser, greater] = std::minmax(post.likes, post.views);
    return std::ceil(static_cast<double>(greater + 3 * post.comments) + 0.25 * static_cast<double>(lesser));
}

// Needs at least one value. Four values average the second and the third; with five, both indexes
// are 2.
double medianOfSorted(const std::vector<double>& values) {
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

}  // namespace

Posts makePosts(Dice dice, const PostStyle& style) {
    Posts posts;
    double age = 1;
    while (posts.size() < style.count) {
        // Each step is at least 0.4 gaps long, so ages only rise from post to post.
        age += style.gap * dice.between(0.4, 1.6);
        const double luck = dice.between(0.6, 1.4);
        const double likes = style.likes * luck * luck;
        posts.push_back({.age = age,
                         .likes = std::llround(likes),
                         .comments = std::llround(likes * dice.between(0.01, 0.05)),
                         .views = std::llround(likes * style.viewsPerLike * dice.between(0.7, 1.3))});
    }
    return posts;
}

Posts topPosts(std::string_view tag, Seconds time) {
    // The bigger the tag, the sooner a top post is pushed out.
    const double size = reach(tag, time);
    // Before the mood, a reach of 1,000 gives a gap of about 9.9 hours and 130 likes. The 0.02
    // holds the gap of a tiny tag to about 71 hours.
    return makePosts(Dice(tag, "top"), {.count = 9,
                                        .gap = 10 * kHour / std::sqrt(0.02 + size / 1000) / mood(tag, "turnover", time),
                                        .likes = (20 + 0.11 * size) * mood(tag, "likes", time)});
}

Posts recentPosts(std::string_view tag, Seconds time) {
    constexpr double kDailyGrowth = 0.0004;
    // A million posts make 400.2 a day, a gap of about 216 seconds before the mood.
    const double postsPerDay = 0.2 + kDailyGrowth * static_cast<double>(postCount(tag, time));
    return makePosts(Dice(tag, "recent"), {.gap = kDay / postsPerDay / mood(tag, "pace", time),
                                           .likes = (12 + reach(tag, time) / 900) * mood(tag, "early likes", time)});
}

Challenge challengeOf(std::string_view tag, Seconds time) {
    Dice dice(tag, "tiktok");
    const double videos = 1 + static_cast<double>(postCount(tag, time)) * dice.between(0.03, 0.12);
    const double views = videos * dice.between(1500, 7000);
    const double likes = (50 + 2 * reach(tag, time)) * mood(tag, "likes", time);
    return {std::llround(videos), std::llround(views),
            makePosts(dice, {.count = 18, .gap = 1.5 * kDay, .likes = likes, .viewsPerLike = 11})};
}

Metrics measure(const Posts& posts) {
    if (posts.empty()) return {};
    std::vector<double> scores;
    std::vector<double> ages;
    for (const Post& post : posts) {
        scores.push_back(score(post));
        ages.push_back(post.age);
    }
    std::ranges::sort(scores);
    // Unlike the scores, the ages are not sorted here, so the posts have to come oldest last, as
    // `makePosts` leaves them.
    return {.count = posts.size(),
            .engagement = medianOfSorted(scores),
            .lowestEngagement = scores.front(),
            .oldest = ages.back(),
            .medianAge = medianOfSorted(ages)};
}

std::vector<std::vector<std::string>> dealTags(std::span<const std::string> ranked, std::size_t posts) {
    std::vector<std::vector<std::string>> hands(posts);
    // Without posts, `turn++ % posts` below would divide by zero.
    if (posts == 0) return hands;
    std::size_t turn = 0;
    for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
        // Of 12 posts, all carry the first tag and 6 the thirteenth. A tag has at most `posts`
        // uses, so one entry of `ranked` never lands on a post twice, and `turn` runs on from tag
        // to tag to keep the hands even.
        const std::size_t uses = std::max<std::size_t>(1, posts * 12 / (12 + rank));
        for (std::size_t use = 0; use < uses; ++use) hands[turn++ % posts].push_back(ranked[rank]);
    }
    return hands;
}

}  // namespace tessavo::sample
