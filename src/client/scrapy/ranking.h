#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

// Which tags a site's posts use, and how often.
namespace tessavo::scrapy {

// No ranked or merged list is longer.
inline constexpr std::size_t kMostTags = 50;

// An Instagram post edge, or a TikTok item.
using Posts = std::vector<JsonView>;
// Tags that the server has barred.
using RestrictedTags = std::vector<std::string>;

struct TagCount {
    std::string tag;
    std::size_t count = 0;

    bool operator==(const TagCount&) const = default;
};

// The tags in a caption as they are written, without "#". They point into `caption`.
std::vector<std::string_view> captionTags(std::string_view caption);

// Each tag in lower case with the number of its uses, in the order of first use.
std::vector<TagCount> compile_top_tags(const Posts& posts);
std::vector<TagCount> compile_top_tags_tiktok(const Posts& items);

// The most used tags that are not restricted. Equal counts keep their order, which favours the top posts.
std::vector<std::string> rankTags(std::vector<TagCount> counts, const RestrictedTags& restricted = {});

namespace ig {
// The tags in all captions of a post's `node`.
std::vector<std::string> extract_igtags(JsonView node);
}  // namespace ig

}  // namespace tessavo::scrapy
