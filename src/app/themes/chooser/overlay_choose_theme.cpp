/*
 * Shows recommended themes, recent themes and a tile for a new one, and turns taps into a choice.
 * A tap on an unselected card opens a preview, whose answer ends the page with that theme or leads
 * to the builder. The theme in use is kept in `options_.theme`; the strips get it when they are
 * built, so a change to it shows only after `rebuildLists`.
 */
#include "app/themes/chooser/overlay_choose_theme.h"

#include "app/themes/builder/overlay_build_theme.h"
#include "app/themes/preview/overlay_postPreview.h"
#include "app/themes/strip_parts.h"

namespace tessavo {
namespace {

constexpr double kGap = 20;

}  // namespace

overlay_choose_theme::overlay_choose_theme(Options options)
    : ThemePage("overlay_choose_theme", {options.width, options.height}, QVG.translate("choose_theme")),
      options_(std::move(options)) {
    rebuildLists();
}

// The lambda owns the theme, so it does not depend on the caller's object when `close` runs it.
void overlay_choose_theme::hide(ThemePack theme) {
    close([this, theme = std::move(theme)] { options_.callBack(theme); });
}

void overlay_choose_theme::rebuildLists() {
    lists_.cleanChildren();
    const auto& recommended = addStrip(ThemeCategory::Recommended, "recommended_help3", title().bottom() + kGap);
    auto& recent = addStrip(ThemeCategory::Recent, "saved_recent", recommended.bottom() + kGap);
    // An empty strip goes before `lists_.bottom()` is read, so the create tile can move up into
    // its place.
    if (recent.themeCount() == 0) recent.clean();
    addCreateTile(lists_.bottom() + kGap);
}

overlay_themes& overlay_choose_theme::addStrip(ThemeCategory type, std::string_view titleKey, double top) {
    auto& strip = lists_.add<overlay_themes>({
        .type = type,
        .title = QVG.translate(titleKey),
        .showHelp = type == ThemeCategory::Recommended,
        .theme = options_.theme,
        .width = options_.width,
        .callBack = std::bind_front(&overlay_choose_theme::onCardTap, this),
    });
    strip.setTop(top);
    return strip;
}

void overlay_choose_theme::addCreateTile(double top) {
    const Box area{background().left(), top, background().right(), background().bottom()};
    const auto& label = addStripHeading(lists_, QVG.translate("build_theme"), area, 12);
    auto& tile = lists_.add<card_layout>(createTile("CREATE", [this] { openBuilder({}); }));
    tile.setLeft(label.left()).setTop(label.bottom() + kGap);
}

// Rebuilding removes the tapped card, to which `theme` may still refer, so the deselecting branch
// returns at once.
void overlay_choose_theme::onCardTap(const ThemePack& theme, bool wasSelected, ThemeCategory type) {
    if (wasSelected) {
        options_.theme = {};
        return rebuildLists();
    }
    // Holds a copy of the theme because the answer comes later. `Choice::None` matches neither
    // test, so the page stays open as it was.
    const auto onClose = [this, theme](Choice choice) {
        if (choice == Choice::Right) hide(theme);
        if (choice == Choice::Left) openBuilder(theme);
    };
    open<overlay_postPreview>({.payload = captionPrefix(theme.elements),
                               .buttonLeft = QVG.translate(type == ThemeCategory::Recent ? "edit" : "remix"),
                               .buttonRight = QVG.translate("use"),
                               .onClose = onClose})
        .show();
}

void overlay_choose_theme::openBuilder(const ThemePack& theme) {
    open<overlay_build_theme>({.theme = theme, .callBack = [this] { rebuildLists(); }}).show();
    QVG.analytics.logEvent("buildTheme");
}

}  // namespace tessavo
