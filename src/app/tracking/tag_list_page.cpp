/*
 * Lays out the page from top to bottom, each part placed by the edge of the one above, with the
 * list taking the height that is left. The list starts without rows: a derived page sets their
 * number once its own data is in place.
 */
#include "app/tracking/tag_list_page.h"

#include "framework/QV_Utils/colors.h"

namespace tessavo {
namespace {

constexpr double kMargin = 20;
constexpr double kTitleBarHeight = 80;

}  // namespace

TagListPage::TagListPage(std::string_view className, Size size, std::string subtitle)
    : SlidePage(className, {.width = size.width, .height = size.height}),
      title_(page().add<Text>({.font = FONT_TITLE, .fontSize = 28, .color = setup.COLOR_TEXT})) {
    title_.setY(addBackButton().y());
    auto& caption = page().add<Text>({.text = std::move(subtitle),
                                      .font = FONT,
                                      .fontSize = 22,
                                      .width = size.width - 2 * kMargin,
                                      .align = QVG.left_align});
    // The title bar is centred on the title, so half its height leads to its lower edge.
    caption.setTop(title_.y() + kTitleBarHeight / 2 + kMargin);
    auto& line = page().add<Rect>({size.width, 1}).fill(highlightColor(setup.COLOR_SECONDARY));
    line.setTop(caption.bottom());

    list_ = page().add<TableView>({.width = size.width,
                                   .height = background().bottom() - line.bottom(),
                                   .background = setup.COLOR_PRIMARY,
                                   .paddingAfter = QV_Defaults.bottomInset,
                                   .buildRow = [this](Group& row, std::size_t index) { buildRow(row, index); }});
    list_->setTop(line.bottom());
}

}  // namespace tessavo
