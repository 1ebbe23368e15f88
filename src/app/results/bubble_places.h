#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/results/caption.h"
#include "base/geometry.h"

// Where the tag bubbles stand in each layout. Places are the bubbles' centres, from the left edge of the view and the
// first row; widths are whole ones, with both end caps.
namespace tessavo::bubbles {

inline constexpr double kHeight = 40;
inline constexpr double kMargin = 5;
inline constexpr double kRowPitch = kHeight + kMargin;

struct Place {
    Point centre;
    // Below 1 in a row of a shape that would otherwise run off the screen.
    double scale = 1;

    bool operator==(const Place&) const = default;
};

struct Arrangement {
    // A bubble without a place stays where it is.
    std::vector<std::optional<Place>> places;
    // The y down to which the view scrolls.
    double end = 0;
};

// The widest that a bubble may be between its caps. `caps` is the part of a width that the two of them take.
double widestBody(double caps, double viewWidth);

Arrangement flow(std::span<const double> widths, double caps, double viewWidth);
Arrangement stack(std::span<const double> widths);
Arrangement shape(std::span<const double> widths, const std::vector<ShapeRow>& rows, bool centred, double viewWidth);

}  // namespace tessavo::bubbles
