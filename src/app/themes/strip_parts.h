#pragma once

#include "app/themes/card_layout.h"
#include "platform/display/scroll_view.h"
#include "widgets/kit/QV_BackButton.h"
#include "widgets/kit/QV_Label.h"

// What the strips of themes, elements and layouts have in common.
namespace tessavo {

// The free space at both ends of a strip, and between the runs of tiles in it.
inline constexpr double kStripMargin = 20;
// Marks whatever adds a theme or a list.
inline constexpr Color kCreateGreen = rgb(29, 169, 0);

// The heading at the left of a strip that lies in `area`, `topGap` below its top edge.
QV_Label& addStripHeading(Group& strip, std::string text, const Box& area, double topGap);

// The "?" right after a heading.
QV_BackButton& addHelpButton(Group& strip, const Node& heading, double stripWidth, Callback<> onTap);

// The green tile with a plus.
card_layout::Options createTile(std::string title, Callback<> onTap);

// A view that scrolls sideways and ends a margin after its last item.
ScrollView& addSideScroller(Group& strip, Size size);

}  // namespace tessavo
