#include "app/themes/chooser/card_theme.h"

#include "app/themes/card_theme_element.h"
#include "app/themes/store/theme_utility.h"
#include "base/utf8.h"
#include "widgets/behaviours/press.h"

namespace tessavo {
namespace {

constexpr double kCheckInset = 28;
constexpr std::size_t kLongestTitle = 24;

}  // namespace

card_theme::card_theme(Options options)
    : PopInObject("card_theme"),
      options_(std::move(options)),
      theme_(theme_utility::getTheme(options_.unique_key).value_or(ThemePack{})),
      face_(add<Container>({options_.width, options_.height})),
      back_(face_.add<Rect>({options_.width, options_.height, 20})) {
    auto& title = face_.add<QV_Label>({.text = utf8::shortened(theme_.title, kLongestTitle),
                                       .font = FONT_TITLE,
                                       .fontSize = 24,
                                       .text_width = options_.width - 20,
                                       .color = setup.COLOR_TEXT});
    title.setTop(back_.top() + 20);
    addPillChain(face_, theme_.elements, {}).setTop(title.bottom() + 10);
    check_ = face_.add<Image>({"app_source_folder/images/check_icon.png", 40, 40});
    check_->setPosition(back_.right() - kCheckInset, back_.top() + kCheckInset);
    select(options_.selected);
    onPress(*this, [this] { options_.callBack(theme_, options_.selected); });
}

void card_theme::select(bool flag) {
    options_.selected = flag;
    back_.fill(flag ? grey(0.15) : kBlack);
    check_->setVisible(flag);
    face_.setScale(flag ? 0.9 : 1);
}

}  // namespace tessavo
