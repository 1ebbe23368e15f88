#include <fmt/core.h>

#include "client/client_fixture.h"
#include "client/scrapy/metrics.h"

namespace tessavo::scrapy {
namespace {

using namespace testing;
using Ranking = FrameworkFixture;

TEST_F(Ranking, CutsTagsOutOfACaption) {
    const std::vector<std::pair<std::string, std::vector<std::string_view>>> cases{
        {"Sunny #beach#Sea day", {"beach", "Sea"}},
        {"# tag ##two, #a$b", {"tag", "two", "a"}},
        {"#dogs_of_instagram", {"dogs_of_instagram"}},
        {"#a•x #b⌁x #c࿊x #d࿂x #e↭x", {"a", "b", "c", "d", "e"}},
        {"#blank\u2800x #wide\u3000x #東京。x", {"blank", "wide", "東京"}},
        {"#cafe\u0301 #हिन्दी", {"cafe\u0301", "हिन्दी"}},
        {"no tags # #! #", {}},
    };
    for (const auto& [caption, tags] : cases) EXPECT_EQ(captionTags(caption), tags) << caption;
}

TEST_F(Ranking, CountsEveryUseInLowerCase) {
    const JsonValue posts = parsed(R"([
        {"node": {"edge_media_to_caption": {"edges": [{"node": {"text": "#ÉTÉ #sea"}}, {"node": {"text": "#sea"}}]}}},
        {"node": {"edge_media_to_caption": null}},
        {"node": {"edge_media_to_caption": {"edges": [{"node": {"text": "#Sea #été #sun"}}]}}}])");
    EXPECT_THAT(compile_top_tags(posts.view().items()),
                ElementsAre(TagCount{"été", 2}, TagCount{"sea", 3}, TagCount{"sun", 1}));

    const JsonValue items = parsed(R"([{"desc": "#ignored"},
        {"textExtra": [{"hashtagName": "A-b"}, {"hashtagName": ""}, {"userId": "7"}, {"hashtagName": "a-B"}]}])");
    EXPECT_THAT(compile_top_tags_tiktok(items.view().items()), ElementsAre(TagCount{"a-b", 2}));
}

TEST_F(Ranking, RestrictedTagsLeaveTheirPlacesToOthers) {
    std::vector<TagCount> counts;
    for (std::size_t i = 1; i <= 60; ++i) counts.push_back({fmt::format("t{}", i), i});
    const auto ranked = rankTags(counts, {"t60", "t30", "t20"});
    ASSERT_THAT(ranked, SizeIs(50));
    EXPECT_EQ(ranked.front(), "t59");
    EXPECT_EQ(ranked.back(), "t8");
}

TEST_F(Ranking, MeasuresPosts) {
    const auto measure = [](std::string_view items, std::int64_t now) {
        return post_metrics_tiktok(parsed(items).view().items(), now);
    };
    constexpr auto kItems = R"([{"createTime": "900", "stats": {"diggCount": 10, "commentCount": "1"}},
        {"createTime": 799, "stats": {"diggCount": 10, "playCount": 100, "commentCount": 2, "shareCount": 50}}])";
    EXPECT_EQ(measure(kItems, 1000), (PostMetrics{2, 61, 13, 201, 150.5}));
    EXPECT_EQ(measure(kItems, 700), (PostMetrics{2, 61, 13, -99, 0.1}));
    EXPECT_THAT(logged, ElementsAre(StartsWith("WARNING: median age <= 0")));
    EXPECT_EQ(measure("[]", 1000), PostMetrics{.count = 0});
    EXPECT_EQ(measure(R"([{"stats": {}}])", 1000), std::nullopt);
    EXPECT_EQ(measure(R"([{"createTime": 1}])", 1000), std::nullopt);
    EXPECT_TRUE(measure(R"([{"createTime": -1e308, "stats": {"diggCount": 1e308, "playCount": 1e308}}])", 1000));
    EXPECT_EQ(median({5, 9, 7}), 7);
}

}  // namespace
}  // namespace tessavo::scrapy
