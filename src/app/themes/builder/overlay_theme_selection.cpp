/*
 * Fills a strip with the offered elements of one type and rebuilds it whole when they change. A
 * tap passes the element's key to `callBack`. For personal lists a further tile opens the writing
 * card; its right button stores the list and then rebuilds the strip. Code that changes the lists
 * elsewhere has to call reloadLists() itself.
 */
#include "app/themes/builder/overlay_theme_selection.h"

#include "app/themes/THEMES.h"
#include "app/themes/builder/overlay_custom_list.h"
#include "app/themes/overlay_recommendedInfo.h"
#include "app/themes/store/theme_utility.h"
#include "app/themes/strip_parts.h"

namespace tessavo {
overlay_theme_selection::overlay_theme_selection(Options options)
    : TileStrip("overlay_theme_selection", options.title, {options.width, options.height}),
      options_(std::move(options)) {
    reloadLists();
}

void overlay_theme_selection::reloadLists() {
    // Without this, a reload would add a second set of tiles after the first.
    row().content().cleanChildren();
    const auto elements = theme_utility::getOfferedElements(options_.type);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ThemeElement& element = elements[i];
        // The run counts the elements alone: three lists get Left, Center and Right, and the
        // create tile stands after the closed bar. The callback copies the key because `elements`
        // is gone once this method returns.
        addTile({.style = card_layout::styleInRun(i, elements.size()),
                 .type = card_layout::Custom{},
                 .title = element.title,
                 .logo = element.icon.path,
                 .logoSize = {element.icon.width, element.icon.height},
                 .baseColor = element.baseColor,
                 .callBack = [this, key = element.unique_key] { options_.callBack(key); }});
    }
    if (options_.type == ElementType::LIST) {
        auto tile = createTile(QVG.translate("create"), [this] { createList(); });
        tile.baseColor = THEMES::TYPES(ElementType::LIST).baseColor;
        addTile(std::move(tile));
    }
    // The row may have become shorter than it was scrolled.
    row().scrollTo(row().offset());
}

void overlay_theme_selection::createList() {
    const auto onClose = [this](Choice choice, const std::string& name, const std::string& text) {
        if (choice != Choice::Right) return;
        theme_utility::saveCustomElement(name, text);
        reloadLists();
    };
    // Only a suggestion for the name field: with a count of 2 it reads "LIST 2".
    const std::string name = "LIST " + std::to_string(theme_utility::getCustomElementCount());
    open<overlay_custom_list>({.title_text = name, .onClose = onClose}).show();
}

void overlay_theme_selection::explain() {
    open<overlay_recommendedInfo>().show();
}

}  // namespace tessavo
