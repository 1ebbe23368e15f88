/*
 * Fills a side scroller with chips, setting each one behind the right edge of the chip before it,
 * since titles and fonts come from one list. A tap passes on the chip's font.
 */
#include "app/themes/fonts/card_fontScroller.h"

#include "app/themes/fonts/card_font.h"
#include "app/themes/strip_parts.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 60;
constexpr double kChipGap = 2;

}  // namespace

card_fontScroller::card_fontScroller(Options options) : PopInObject("card_fontScroller") {
    const auto& area = add<Rect>({options.width, options.height}).fill(kClear);
    auto& row = addSideScroller(*this, {options.width, kRowHeight});
    row.setTop(area.top());
    double end = kStripMargin;
    int number = 0;
    for (const auto& font : unicode_translator::FONTS()) {
        // The chip keeps a pointer to the font, which holds because `FONTS()` returns one lasting
        // list. `++number` starts at 1, as font numbers do.
        auto& chip = row.content().add<card_font>({
            .font = &font,
            .title = unicode_translator::translate(font.name, ++number),
            .passSelectionOnScrollObject = row,
            .callBack = [onTap = options.callBack](const card_font& tapped) { onTap(*tapped.font()); },
        });
        end = chip.setY(kRowHeight / 2).setLeft(end + kChipGap).right();
    }
}

}  // namespace tessavo
