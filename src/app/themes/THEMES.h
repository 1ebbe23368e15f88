#pragma once

#include <string_view>
#include <vector>

#include "app/themes/theme_pack.h"

// The built-in caption elements and themes, and the fillers with which captions are laid out. None of it is translated.
namespace tessavo::THEMES {

inline constexpr std::string_view newline = "\n";
// The sites collapse ordinary blanks and drop empty lines, but keep the blank braille pattern.
inline constexpr std::string_view ig_singlespace = "\u2800";
inline constexpr std::string_view ig_empyline = "\u2800\u2800\u2800\u2800\u2800\u2800\u2800\u2800\u2800";

// What all elements of one type share.
struct TypeLook {
    Color baseColor;
    ThemePicture icon;
};
const TypeLook& TYPES(ElementType type);

// Both in the order of their keys.
const std::vector<ThemeElement>& ELEMENTS();
const std::vector<ThemePack>& PACKS();

}  // namespace tessavo::THEMES
