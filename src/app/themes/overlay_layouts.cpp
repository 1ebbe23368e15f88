/*
 * Offers the layouts as tiles in three runs, of which one tile is selected at a time. `tiles_`
 * numbers the tiles across all runs, and each tap goes through `pick`, which updates every tile
 * before it reports the type.
 */
#include "app/themes/overlay_layouts.h"

#include "widgets/popups/overlay_image_confirm.h"

namespace tessavo {

overlay_layouts::overlay_layouts(Options options)
    : TileStrip("overlay_layouts", QVG.translate("layout"), {options.width, options.height}),
      callBack_(std::move(options.callBack)) {
    using enum LayoutType;
    addRun({None});
    addRun({Dot, Bolt, Stack, Bar});
    addRun({Mountain, Yingyang, Pyramid, Sing, Wave});
    // Selects the tile directly, so the callback does not run for the starting state.
    tiles_.front()->select(true);
}

void overlay_layouts::addRun(const std::vector<LayoutType>& types) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        // `place` is taken before the tile is pushed, so it is the tile's own index: Mountain,
        // after five others, gets 5. The style instead depends on the place within its run.
        tiles_.push_back(&addTile({.style = card_layout::styleInRun(i, types.size()),
                                   .type = types[i],
                                   .callBack = [this, place = tiles_.size(), type = types[i]] { pick(place, type); }}));
    }
}

void overlay_layouts::pick(std::size_t place, LayoutType type) {
    for (card_layout* tile : tiles_) tile->select(tile == tiles_[place]);
    callBack_(type);
}

void overlay_layouts::explain() {
    open<overlay_image_confirm>({.title = QVG.translate("layout_title"),
                                 .body = QVG.translate("layout_description"),
                                 .buttonRight = QVG.translate("ok"),
                                 .width = 600,
                                 .height = 420,
                                 .image = {"app_source_folder/images/layouts_graphic.png", 369, 137}})
        .show();
}

}  // namespace tessavo
