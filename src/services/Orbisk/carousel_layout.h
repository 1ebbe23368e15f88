#pragma once

#include <cstddef>

#include "base/geometry.h"

namespace tessavo {

// The figures of the carousel of other apps. Cards count from 0, and an offset is how far the strip has scrolled.
struct CarouselLayout {
    // `extraHeight` is how far the screen reaches above the content area.
    CarouselLayout(Size content, double extraHeight, double stripWidth);

    // The offset at which the card stands in the middle.
    [[nodiscard]] double snapOffset(std::size_t index) const { return static_cast<double>(index) * pitch; }
    [[nodiscard]] double scrollLength(std::size_t count) const;
    // Of at least one card.
    [[nodiscard]] std::size_t nearestCard(double offset, std::size_t count) const;
    [[nodiscard]] double cardScale(std::size_t index, double offset) const;
    // From 0 at the first card to 1 at the last.
    [[nodiscard]] double progress(double offset, std::size_t count) const;

    bool isPortrait;
    double stripWidth;
    double margin = 0;
    double sectionGap = 0;  // The margin, with a share of a tall screen's spare height.
    Size card;
    double pitch = 0;  // From one card's centre to the next.
    Size banner;
};

}  // namespace tessavo
