/*
 * Builds a heading and a sideways row of cards from the themes that the store lists for one
 * category. The cards are made once, in the constructor, with the selection fixed by comparing
 * keys; to show another selection, the owner builds a new strip.
 */
#include "app/themes/chooser/overlay_themes.h"

#include "app/themes/chooser/card_theme.h"
#include "app/themes/overlay_recommendedInfo.h"
#include "app/themes/store/theme_utility.h"
#include "app/themes/strip_parts.h"

namespace tessavo {
namespace {

constexpr double kCardSide = 240;

}  // namespace

overlay_themes::overlay_themes(Options options) : PopInObject("overlay_themes"), options_(std::move(options)) {
    auto& background = add<Rect>({options_.width, options_.height});
    background.fillGradient({kBlack, kWhite.withAlpha(0.05)}).swallowInput();
    const auto& heading = addStripHeading(*this, options_.title, background.bounds(), 10);
    if (options_.showHelp) {
        addHelpButton(*this, heading, options_.width, [this] { open<overlay_recommendedInfo>().show(); });
    }
    auto& row = addSideScroller(*this, {options_.width, kCardSide});
    // Centres heading, gap and row as one block. With a heading 40 high the row moves down by 30,
    // half of 40 + 20.
    row.setY((heading.height() + 20) / 2);
    addCards(row);
}

void overlay_themes::addCards(ScrollView& scroller) {
    Group& row = scroller.content();
    const auto onTap = [this](const ThemePack& theme, bool selected) {
        options_.callBack(theme, selected, options_.type);
    };
    // Positions are card centres: the first lies half a card behind the margin, and each next one
    // a card and a margin further.
    Point place{kStripMargin + kCardSide / 2, kCardSide / 2};
    for (const ThemePack& pack : theme_utility::getThemePacks(options_.type)) {
        auto& card = row.add<card_theme>({.unique_key = pack.unique_key,
                                          .selected = pack.unique_key == options_.theme.unique_key,
                                          .passSelectionOnScrollObject = scroller,
                                          .callBack = onTap});
        card.setPosition(place);
        place.x += kCardSide + kStripMargin;
        ++themeCount_;
    }
}

}  // namespace tessavo
