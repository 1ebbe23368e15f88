/*
 * Draws a bar with a title and a chevron, and opens the full trending page when tapped.
 */
#include "app/tracking/overlay_trending_mini.h"

#include "app/tracking/overlay_trending.h"
#include "app/tracking/row_parts.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

overlay_trending_mini::overlay_trending_mini(Options options)
    : ScreenObject("overlay_trending_mini"), options_(std::move(options)) {
    const auto& bar = add<Rect>({options_.width, options_.height}).fill(setup.COLOR_PRIMARY);
    add<QV_Label>({.text = "TRENDING", .font = FONT_TITLE, .fontSize = 30, .color = setup.COLOR_TEXT})
        .setLeft(bar.left() + 20);
    addChevron(*this, options_.width);
    // The options are read at the time of the tap, so the page gets the list of the latest update.
    onTap([this] { open<overlay_trending>({.trending = options_.trending, .search = options_.search}).show(); });
}

}  // namespace tessavo
