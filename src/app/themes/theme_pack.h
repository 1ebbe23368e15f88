#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"

namespace tessavo {

// An attention line, a separation, a signature or a personal list.
enum class ElementType { ATTN, SEP, SIG, LIST };

enum class ThemeCategory { Recommended, Recent };

struct ThemePicture {
    std::string path;
    double width = 0;
    double height = 0;

    bool operator==(const ThemePicture&) const = default;
};

// A piece of text that goes before the hashtags of a caption.
struct ThemeElement {
    std::string unique_key;
    ElementType type = ElementType::ATTN;
    std::string title;      // On its tile.
    std::string full_name;  // On its pill.
    std::string description;
    std::string payload;  // What it puts into the caption.
    Color baseColor;
    ThemePicture icon;
    std::optional<ThemePicture> image;  // Explains the element.
    std::optional<std::string> lang;    // The only language in which it is offered.
    std::optional<std::string> font;    // The name of a personal list's fancy font.
    std::optional<std::string> name;    // Only a personal list has one.
    bool deleted = false;               // Whether a personal list has been removed from its strip.

    bool operator==(const ThemeElement&) const = default;
};

// A theme: elements in the order in which they lead a caption. As it comes, it is the empty theme, which stands for
// "no theme" everywhere.
struct ThemePack {
    static constexpr std::size_t kMaxElements = 4;

    std::string unique_key;
    std::string title;
    std::string description;
    std::int64_t timestamp = 0;
    ThemeCategory category = ThemeCategory::Recommended;
    std::optional<std::string> lang;
    std::vector<ThemeElement> elements;

    bool operator==(const ThemePack&) const = default;
};

// The text that these elements put before the hashtags.
inline std::string captionPrefix(const std::vector<ThemeElement>& elements) {
    std::string prefix;
    for (const auto& element : elements) prefix += element.payload;
    return prefix;
}

}  // namespace tessavo
