/*
 * Builds the frame in the constructor, in the order back button, title, separator, as each is
 * placed by the one before. The separator's bottom then fixes where the list begins, and resetList
 * fills the page from there down.
 */
#include "app/inbox/message_page.h"

#include "base/utf8.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

// What the title leaves free at each side for the buttons.
constexpr double kButtonRoom = 80;
constexpr std::size_t kLongestTitle = 48;

}  // namespace

MessagePage::MessagePage(std::string_view className, Style style, const std::string& title)
    : SlidePage(className, style), titleY_(addBackButton(setup.COLOR_TEXT).y()) {
    setTitle(title);
    auto& separator = page().add<Rect>({background().width(), 2}).fill(Setup::GREY_SEPERATOR_COLOR);
    listTop_ = separator.setTop(title_->bottom() + kBorder).bottom();
}

SlidePage::Style MessagePage::fromTheLeft(double width, double height) {
    return {.side = Side::Left, .width = width, .height = height, .travel = 1.5 * QV_Defaults.ScreenWidth};
}

// Swaps the label for a new one at the height of the back button. The list's top is not worked out
// again, so it stays where the first title put it.
void MessagePage::setTitle(const std::string& title) {
    title_.clean();
    title_ = page()
                 .add<QV_Label>({.text = utf8::shortened(title, kLongestTitle),
                                 .font = FONT_TITLE,
                                 .fontSize = 30,
                                 .text_width = background().width() - 2 * kButtonRoom,
                                 .color = setup.COLOR_TEXT})
                 .setY(titleY_);
}

// Cleaning the old list takes its content along, so handles to nodes in it have to be set again
// after this call.
ScrollStack MessagePage::resetList() {
    list_.clean();
    list_ = page().add<ScrollView>({.width = background().width(),
                                    .height = background().bottom() - listTop_,
                                    .background = setup.COLOR_PRIMARY,
                                    .paddingAfter = QV_Defaults.bottomInset});
    list_->setTop(listTop_);
    return ScrollStack(*list_, kBorder);
}

}  // namespace tessavo
