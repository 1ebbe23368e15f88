/*
 * Draws small marks in the colours and icons of the current setup and hands each back unplaced.
 */
#include "widgets/utils/ornaments.h"

#include "framework/QV_Utils/colors.h"
#include "framework/setup.h"

namespace tessavo {

Shape& addSeparator(Group& parent, double width) {
    return parent.add<Rect>({width, kSeparatorHeight}).fill(highlightColor(setup.COLOR_PRIMARY));
}

Shape& addVerifiedBadge(Group& parent) {
    return parent.add<Image>({"app_source_folder/images/verified_badge.png", 34, 41});
}

Shape& addChevronIcon(Group& parent, double size, Color color) {
    Shape& chevron = parent.add<Image>({setup.icon_pack + "Chevron.png", size, size}).tint(color);
    // Mirrors the picture from left to right. A caller that sets another scale has to keep the
    // negative x.
    chevron.setScale(-1, 1);
    return chevron;
}

}  // namespace tessavo
