/*
 * Lists the suggestions for a typed query and reports the text of the one that is tapped.
 * filterContent() fetches the matches and tells the table how many there are; the table then asks
 * buildRow() for single rows, which read matches_ by index. A tap travels from the row's
 * background through its callback to the overlay's own callback, which gets the text to search
 * for.
 */
#include "app/search/overlay_searchList.h"

#include "base/utf8.h"
#include "framework/QV_Utils/number_format.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kMargin = 20;
constexpr double kTitleHeight = 60;
constexpr double kNameInset = 40;
constexpr double kCountWidth = 80;
constexpr double kCountInset = 10;

// Only the bytes of a to z are changed. In UTF-8 each byte of a longer character is 128 or more,
// so accented letters and emoji pass through whole. This is for display; the search uses the text
// of searchTextOf() as it is.
std::string shownName(const AutocompleteItem& item) {
    std::string name = utf8::shortened(searchTextOf(item), 29, 27);
    for (char& byte : name) {
        if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
    }
    return name;
}

}  // namespace

card_searchItem::card_searchItem(const Options& options) : ScreenObject("card_searchItem") {
    auto& background = add<Rect>({options.width, options.height}).fill(setup.COLOR_PRIMARY);
    // Copies the options, item included, so a tap still has them after the constructor has
    // returned and after matches_ has been replaced.
    background.onTap([options] { options.callBack(options.item); });
    // In a row 640 wide, the name gets 510 and runs from 40 to 550, where the count's 80 begin;
    // the last 10 stay free.
    auto& name = add<QV_Label>({.text = shownName(options.item),
                                .font = FONT,
                                .fontSize = 26,
                                // The name's box would reach 50 into the count's; it ends where the count begins.
                                .text_width = options.width - kNameInset - kCountWidth - kCountInset,
                                .color = setup.COLOR_TEXT});
    name.setLeft(background.left() + kNameInset);
    // An item without a count is a finished row here; a count of 0 is still shown.
    if (!options.item.result_count) return;
    auto& count = add<QV_Label>({.text = pretty_number(static_cast<double>(*options.item.result_count)),
                                 .font = FONT,
                                 .fontSize = 22,
                                 .text_width = kCountWidth,
                                 .color = setup.COLOR_SUBTEXT});
    count.setRight(background.right() - kCountInset);
}

overlay_searchList::overlay_searchList(Options options)
    : ScreenObject("overlay_searchList"), options_(std::move(options)) {
    auto& background = add<Rect>({options_.width, options_.height}).fill(setup.COLOR_PRIMARY).swallowInput();
    auto& title = add<QV_Label>({.text = QVG.translate("suggested"),
                                 .font = FONT_TITLE,
                                 .fontSize = 26,
                                 .text_width = options_.width - 2 * kMargin,
                                 .color = setup.COLOR_TEXT});
    // The title is centred in a band 60 high that starts 20 below the top, so its middle is at 50.
    title.setLeft(background.left() + kMargin).setY(background.top() + kMargin + kTitleHeight / 2);
    // The table leaves out the title's band and a margin on both sides of it: an overlay 900 high
    // gives a table of 800, starting 100 below the top.
    table_ = add<TableView>({.width = options_.width,
                             .height = options_.height - kTitleHeight - 2 * kMargin,
                             .paddingAfter = QV_Defaults.bottomInset,
                             .buildRow = [this](Group& row, std::size_t index) { buildRow(row, index); }});
    table_->setBottom(background.bottom());
}

// The matches must be replaced before the row count is set, because buildRow() uses the index on
// matches_ unchecked. The list holds pointers, so the items have to live on while rows can still
// be built from it.
void overlay_searchList::filterContent(std::string_view query) {
    matches_ = options_.autocomplete->getSortedList(query);
    table_->setRows(matches_.size(), card_searchItem::kHeight);
}

void overlay_searchList::buildRow(Group& row, std::size_t index) {
    const auto pick = [this](const AutocompleteItem& item) {
        // A tap on an item with an empty id does nothing.
        if (!item.id.empty()) options_.callBack(searchTextOf(item));
    };
    row.add<card_searchItem>({.item = *matches_[index], .callBack = pick, .width = options_.width});
}

}  // namespace tessavo
