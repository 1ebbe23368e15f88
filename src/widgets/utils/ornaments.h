#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

// The small marks that many screens draw alike. Each is added to `parent` for the caller to place.
namespace tessavo {

inline constexpr double kSeparatorHeight = 2;

// A thin line that stands out a little from the scheme's primary colour.
Shape& addSeparator(Group& parent, double width);

// The mark of an account that the site has verified.
Shape& addVerifiedBadge(Group& parent);

// Points to the right, on a row that opens a page.
Shape& addChevronIcon(Group& parent, double size, Color color);

}  // namespace tessavo
