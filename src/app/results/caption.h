#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/themes/layout_type.h"

namespace tessavo {

struct Caption {
    std::string text;
    int themeCount = 0;   // The "#" in the theme's text, each of which counts as a tag.
    int copiedCount = 0;  // The tags that were taken from the list.

    bool operator==(const Caption&) const = default;
};

// The theme's text followed by the tags in a layout, with at most `limit` tags in all unless the theme alone has more.
Caption buildCaption(std::string_view themeText, std::span<const std::string> tags, LayoutType layout, int limit);

// One row of a mountain or a pyramid, as places in the list of tags.
using ShapeRow = std::vector<std::size_t>;

// Arranges as many tags as `buildCaption` would take in rows that grow longer, for as long as the tags allow it.
std::vector<ShapeRow> shapeRows(std::string_view themeText, std::span<const std::string> tags, int limit);

constexpr bool isShaped(LayoutType layout) {
    return layout == LayoutType::Mountain || layout == LayoutType::Pyramid;
}

}  // namespace tessavo
