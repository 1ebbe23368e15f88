#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessavo::sample {

// Tags that go together, roughly the most used first.
struct TagList {
    std::string_view name;
    std::string_view description;
    // The posts of the first tag; the others fall off from there.
    double millionPosts = 0;
    std::vector<std::string> tags;
};

// A category of the catalogue. Its first list is the general one, which the others draw on.
struct Topic {
    std::string_view name;
    std::vector<TagList> lists;
};

// The first topic holds the tags that go with anything.
const std::vector<Topic>& topics();

// The pieces of `text` between the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace tessavo::sample
