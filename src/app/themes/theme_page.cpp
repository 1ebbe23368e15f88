#include "app/themes/theme_page.h"

namespace tessavo {

ThemePage::ThemePage(std::string_view className, Size size, std::string title, double roomAtRight)
    : SlidePage(className, {.width = size.width, .height = size.height, .color = kBlack}) {
    backdrop().onTouch([this](const TouchEvent&) {
        hide();
        return true;
    });
    const double top = addBackButton().bottom();
    title_ = page().add<QV_Label>({.text = std::move(title),
                                   .font = FONT_TITLE,
                                   .fontSize = 30,
                                   .text_width = size.width - kTitleInset - roomAtRight,
                                   .color = kWhite});
    title_->setLeft(background().left() + kTitleInset).setY(top + title_->height());
}

}  // namespace tessavo
