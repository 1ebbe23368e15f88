/*
 * Derives the sizes of a carousel from those of the window, and from a scroll offset the nearest
 * card, the scale of a card and the progress.
 */
#include "services/Orbisk/carousel_layout.h"

#include <algorithm>
#include <cmath>

namespace tessavo {
namespace {

constexpr double kCardAspect = 2 - 344.0 / 399;
constexpr double kSmallestScale = 0.3;

}  // namespace

CarouselLayout::CarouselLayout(Size content, double extraHeight, double stripWidth)
    : isPortrait(content.height > content.width), stripWidth(stripWidth) {
    const bool isTall = isPortrait && extraHeight > 0;
    const double shortSide = std::min(content.width, content.height);
    margin = (isTall ? 0.055 : 0.04) * shortSide;
    sectionGap = margin + 0.1 * extraHeight;
    card.width = (isTall ? 0.7 : 0.6) * shortSide;
    card.height = kCardAspect * card.width;
    // With a card 200 wide in a strip of 400, this is 200 + (200 - 150) / 2 = 225.
    pitch = card.width + (stripWidth / 2 - 0.75 * card.width) / 2;
    banner = {0.8 * content.width, 0.4 * content.width};
}

double CarouselLayout::scrollLength(std::size_t count) const {
    if (count == 0) return 0;
    // In a wide window, one pitch after the last card would not let it reach the middle.
    return stripWidth / 2 + snapOffset(count - 1) + std::max(pitch, stripWidth / 2);
}

std::size_t CarouselLayout::nearestCard(double offset, std::size_t count) const {
    const double nearest = std::ceil(offset / pitch - 0.5);  // A tie goes to the earlier card.
    return static_cast<std::size_t>(std::clamp(nearest, 0.0, static_cast<double>(count - 1)));
}

double CarouselLayout::cardScale(std::size_t index, double offset) const {
    // The scale falls by a sixth per card width from the middle, so it reaches the floor of 0.3
    // after 4.2 widths.
    return std::max(kSmallestScale, 1 - std::abs(snapOffset(index) - offset) / (6 * card.width));
}

double CarouselLayout::progress(double offset, std::size_t count) const {
    // A single card has its snap offset at 0, which would be the divisor.
    return count < 2 ? 0 : std::clamp(offset / snapOffset(count - 1), 0.0, 1.0);
}

}  // namespace tessavo
