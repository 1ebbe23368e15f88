#pragma once

#include <array>
#include <string_view>

#include "base/geometry.h"

// What the platform needs to know before the app runs.
namespace tessavo::config {

// All layout is done in these units. The area is scaled letter-box, and the strips beyond it are drawn on too.
inline constexpr Size kContentSize{640, 960};
inline constexpr int kFramesPerSecond = 30;

// A sharper copy of a picture, taken from `scale` device pixels a content unit upwards.
struct ImageVariant {
    std::string_view suffix;
    double scale;
};
inline constexpr std::array<ImageVariant, 2> kImageVariants{{{"@2x", 2}, {"@4x", 4}}};

// The apps whose links an Apple build may ask about.
inline constexpr std::array<std::string_view, 2> kQueryableSchemes{"fb", "instagram"};

inline constexpr std::string_view kDisplayName = "Tessavo";
inline constexpr std::string_view kVersion = "5.50";
inline constexpr std::string_view kPackageId = "app.tessavo";
inline constexpr std::string_view kMode = "release";

}  // namespace tessavo::config
