#include "app/themes/chooser/card_theme.h"

#include "app/themes/card_theme_element.h"
#include "app/themes/store/theme_utility.h"
#include "base/utf8.h"
#include "widgets/behaviours/press.h"

namespace tessavo {
namespace {

constexpr double kCheckInset = 28;
constexpr double kTitleMargin = 10;
constexpr std::size_t kLongestTitle = 24;

}  // namespace

card_theme::card_theme(Options options)
    : PopInObject("card_theme"),
      options_(std::move(options)),
      theme_(theme_utility::getTheme(options_.unique_key).value_or(ThemePack{})),
      face_(add<Container>({options_.width, options_.height})),
      back_(face_.add<Rect>({options_.width, options_.height, 20})) {
    // The rim sets a black card off from the black top of its strip.
    face_.add<Rect>({options_.width - 2, options_.height - 2, 19}).fill(kClear).stroke(grey(0.15), 2);
    title_ = face_.add<QV_Label>({.text = utf8::shortened(theme_.title, kLongestTitle),
                                  .font = FONT_TITLE,
                                  .fontSize = 24,
                                  .text_width = options_.width - 2 * kTitleMargin,
                                  .color = setup.COLOR_TEXT});
    title_->setTop(back_.top() + 20);
    addPillChain(face_, theme_.elements, {}).setTop(title_->bottom() + 10);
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

    // A long title makes way for the check mark.
    const double end = flag ? check_->left() - 4 : back_.right();
    title_->setScale(std::min(1.0, (end - back_.left() - kTitleMargin) / std::max(1.0, title_->width()))).setX(0);
    title_->setRight(std::min(end, title_->right()));
}

}  // namespace tessavo
