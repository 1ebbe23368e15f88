#include "app/themes/tile_strip.h"

#include "app/themes/strip_parts.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 120;
constexpr double kTileGap = 2;

}  // namespace

TileStrip::TileStrip(std::string_view className, std::string heading, Size size) : PopInObject(className) {
    auto& background = add<Rect>({size.width, size.height});
    background.fillGradient({kBlack.withAlpha(0.1), kBlack}).swallowInput();
    auto& label = addStripHeading(*this, std::move(heading), background.bounds(), 5);
    row_ = addSideScroller(*this, {size.width, kRowHeight});
    row_->setTop(label.bottom() - 5);
    addHelpButton(*this, label, size.width, [this] { explain(); });
}

card_layout& TileStrip::addTile(card_layout::Options options) {
    using enum card_layout::Style;
    Group& tiles = row_->content();
    const double end = tiles.numChildren() == 0 ? 0 : tiles.child(tiles.numChildren() - 1).right();
    const double gap = options.style == Full || options.style == Left ? kStripMargin : kTileGap;
    options.passSelectionOnScrollObject = row_;
    auto& tile = tiles.add<card_layout>(std::move(options));
    tile.setY(kRowHeight / 2).setLeft(end + gap);
    return tile;
}

}  // namespace tessavo
