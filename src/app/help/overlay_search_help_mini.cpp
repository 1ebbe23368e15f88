/*
 * Builds a tappable row from a filled rectangle, a title, a line of subtext and a chevron, places
 * the last three against the edges of the row and the title, and opens the full help page on a
 * tap.
 */
#include "app/help/overlay_search_help_mini.h"

#include "app/help/overlay_search_help.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/kit/QV_Text.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {

overlay_search_help_mini::overlay_search_help_mini(Options options) : ScreenObject("overlay_search_help_mini") {
    constexpr double kMargin = 20;
    const Node& row = add<Rect>({options.width, options.height}).fill(setup.COLOR_PRIMARY);
    auto& title =
        add<QV_Label>({.text = "Enter a Base Hashtag", .font = FONT_TITLE, .fontSize = 30, .color = setup.COLOR_TEXT});
    title.setLeft(row.left() + kMargin).setTop(row.top() + kMargin);
    // The margin comes off the width twice, so a row of 640 leaves 600 for the text. The text
    // hangs from the title's bottom edge, so the title has to be placed first.
    auto& text = add<QV_Text>({.text = QVG.translate("search_help2"),
                               .font = FONT_SUBTITLE,
                               .fontSize = 22,
                               .width = options.width - 2 * kMargin,
                               .height = 60,
                               .align = Align::Left,
                               .color = setup.COLOR_SUBTEXT});
    text.setTop(title.bottom() + 10);
    addChevronIcon(*this, 30, setup.COLOR_ACCENT).setRight(row.right() - kMargin).setY(title.y());
    onTap([this] { open<overlay_search_help>().show(); });
}

}  // namespace tessavo
