/*
 * Builds a bar with a title and a sideways strip of tiles, and carries out their taps. A copy tile
 * asks getHashTags for a caption, puts its text on the clipboard and reports its counts in an
 * alert. The favourite tile draws its state from the save file, and a tap changes the file first
 * and then rebuilds the tile from it, so that file and tile agree.
 */
#include "app/results/overlay_copy.h"

#include <nlohmann/json.hpp>

#include "app/themes/card_layout.h"
#include "base/utf8.h"
#include "platform/device/native.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/popups/QV_Alert.h"

namespace tessavo {
namespace {

constexpr double kStripHeight = 120;
constexpr double kMargin = 20;
constexpr double kTileGap = 2;
constexpr Millis kAlertTime = 5000ms;

struct CopyTile {
    int count;
    Size logoSize;
    card_layout::Style style;
};

// Each number also becomes part of names: 10 stands for the picture logo_10.png and the text key
// copy10. A new number needs both.
constexpr std::array<CopyTile, 4> kCopyTiles{{
    {10, {28, 25}, card_layout::Style::Left},
    {15, {28, 24}, card_layout::Style::Center},
    {25, {32, 25}, card_layout::Style::Center},
    {30, {32, 25}, card_layout::Style::Right},
}};

card_layout::Options tileOptions(std::string_view titleKey, const std::string& logo, Size logoSize) {
    card_layout::Options tile{
        .width = 134, .topHeight = 102, .bottomHeight = 45, .fontSize = 24, .type = card_layout::Custom{}};
    tile.title = QVG.translate(titleKey);
    tile.logo = "app_source_folder/images/logo_" + logo + ".png";
    tile.logoSize = logoSize;
    return tile;
}

// The numbers come from the caption and not from the tile, as a short list may give fewer tags
// than asked for. With 3 tags in the theme and 7 from the list, the split text is filled with 3
// and 7, in that order.
std::string copiedMessage(const Caption& caption) {
    const std::string copied = std::to_string(caption.copiedCount);
    const std::string counts = caption.themeCount > 0 ? utf8::fillIn(QVG.translate("copied_split_tags"),
                                                                     {std::to_string(caption.themeCount), copied})
                                                      : utf8::fillIn(QVG.translate("copied_tags"), {copied});
    return counts + "\n\n" + QVG.translate("go_open_ig");
}

}  // namespace

overlay_copy::overlay_copy(Options options) : PopInObject("overlay_copy"), options_(std::move(options)) {
    auto& background = add<Rect>({options_.width, options_.height});
    background.fillGradient({kBlack.withAlpha(0.1), kBlack}).swallowInput();
    addTitle(background.top());
    strip_ = add<ScrollView>({.width = options_.width,
                              .height = kStripHeight,
                              .direction = ScrollView::Direction::Horizontal,
                              .paddingAfter = kMargin});
    strip_->setBottom(background.bottom());
    // Must run before createFavorite, which places its tile at the favoriteLeft_ that is set here.
    addCopyTiles();
    createFavorite();
}

void overlay_copy::addTitle(double top) {
    auto& title = add<QV_Label>({.text = QVG.translate("copy_tags"), .fontSize = 28, .color = kWhite}).setTop(top + 5);
    // Supposes a title in the middle. If it is 200 wide on a bar of 640, each side has 220 and
    // each rule gets 200, with 10 left towards the title and 10 towards the edge.
    const Rect::Options rule{(options_.width - title.width()) / 2 - kMargin, 2};
    add<Rect>(rule).setRight(title.left() - 10).setY(title.y());
    add<Rect>(rule).setLeft(title.right() + 10).setY(title.y());
}

void overlay_copy::addCopyTiles() {
    // Starts one gap short of the margin, because the loop adds a gap before each tile. With tiles
    // 134 wide the left edges are at 20, 156, 292 and 428, and the favourite follows at 582.
    double right = kMargin - kTileGap;
    for (const auto& [count, logoSize, style] : kCopyTiles) {
        auto tile = tileOptions("copy", std::to_string(count), logoSize);
        tile.style = style;
        tile.callBack = [this, count = count] { copy(count); };
        right = strip_->content().add<card_layout>(tile).setLeft(right + kTileGap).setY(kStripHeight / 2).right();
    }
    favoriteLeft_ = right + kMargin;
}

void overlay_copy::copy(int count) {
    const Caption caption = options_.getHashTags(count);
    native().setClipboard(caption.text);
    auto& alert = open<QV_Alert>({.title = QVG.translate("copy" + std::to_string(count)),
                                  .message = copiedMessage(caption),
                                  .buttons = {QVG.translate("ok")}});
    // The timer is tied to the alert's lifetime, since the callback holds the alert by reference
    // and the user may close it with the button sooner.
    loop().after(alert.lifetime(), kAlertTime, [&alert] { alert.hide(); });
}

// Runs at the start and again after each toggle. It takes isFave_ from the save file instead of
// flipping it, and removes the old tile before the new one takes its place.
void overlay_copy::createFavorite() {
    isFave_ = QVG.saveFile["favorites"][favoriteKey()].present();
    auto tile = isFave_ ? tileOptions("unfavorite", "unfavorite", {31, 31})
                        : tileOptions(isLive() ? "what_are_live_tags" : "favorite", "favorite", {31, 30});
    if (isFave_) {
        tile.bottomColor = rgb(208, 53, 1);
        tile.textColor = kWhite;
    }
    tile.callBack = [this] { tapFavorite(); };
    favorite_.clean();
    favorite_ = strip_->content().add<card_layout>(tile).setLeft(favoriteLeft_).setY(kStripHeight / 2);
}

void overlay_copy::tapFavorite() {
    if (isLive()) {
        QVG.showAlert({.title = QVG.translate("what_are_live_tags"),
                       .message = QVG.translate("live_tag_explanation"),
                       .buttons = {QVG.translate("ok")}});
    } else {
        toggleFavorite();
    }
    QVG.favorite_changed.dispatch();
    // toggleFavorite has renewed isFave_ by now, so the callback gets the state after the tap.
    options_.onFavoriteChange(isLive() ? std::nullopt : std::optional(isFave_));
}

void overlay_copy::toggleFavorite() {
    Json& favorites = QVG.saveFile.editObject("favorites");
    // isFave_ still tells the state before the tap; it changes only when createFavorite reads the
    // edited file below.
    if (isFave_) {
        favorites.erase(favoriteKey());
    } else {
        favorites[favoriteKey()] = {{"category", options_.category}, {"subcategory", options_.subcategory}};
    }
    createFavorite();
}

}  // namespace tessavo
