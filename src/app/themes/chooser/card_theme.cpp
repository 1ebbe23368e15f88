/*
 * Shows a stored theme as a card with its title, its pills and a check mark. The theme is looked
 * up once, on construction, and an unknown key yields an empty theme. A tap reports that theme
 * with the current selection but does not change it; select() does that and adapts the colour,
 * scale and room for the title.
 */
#include "app/themes/chooser/card_theme.h"

#include "app/themes/card_theme_element.h"
#include "app/themes/store/theme_utility.h"
#include "widgets/behaviours/press.h"

namespace tessavo {
namespace {

constexpr double kCheckInset = 28;
constexpr double kCheckGap = 4;

}  // namespace

card_theme::card_theme(Options options)
    : PopInObject("card_theme"),
      options_(std::move(options)),
      theme_(theme_utility::getTheme(options_.unique_key).value_or(ThemePack{})),
      face_(add<Container>({options_.width, options_.height})),
      back_(face_.add<Rect>({options_.width, options_.height, 20})) {
    // One line, cut off at the card's edges, and while the card is selected at the check mark too.
    titleClip_ = face_.add<Container>(Size{options_.width, 0});
    title_ = titleClip_->add<QV_Label>(
        {.text = theme_.title, .font = FONT_TITLE, .fontSize = 24, .color = setup.COLOR_TEXT});
    // The clip starts with no height, because that is known only once the label exists.
    titleClip_->setSize({options_.width, title_->height()});
    titleClip_->setTop(back_.top() + 20);
    addPillChain(face_, theme_.elements, {}).setTop(titleClip_->bottom() + 10);
    check_ = face_.add<Image>({"app_source_folder/images/check_icon.png", 40, 40});
    check_->setPosition(back_.right() - kCheckInset, back_.top() + kCheckInset);
    // Needs the title, its clip and the check mark, so it comes after all of them.
    select(options_.selected);
    onPress(*this, [this] { options_.callBack(theme_, options_.selected); },
            {.passSelectionOnScrollObject = options_.passSelectionOnScrollObject});
}

void card_theme::select(bool flag) {
    options_.selected = flag;
    back_.fill(flag ? grey(0.15) : kBlack);
    check_->setVisible(flag);
    face_.setScale(flag ? 0.9 : 1);

    // On a selected card 400 wide, the mark's centre is at 172 and its left edge at 152, so the
    // title may run to 148.
    const double end = flag ? check_->left() - kCheckGap : back_.right();
    titleClip_->setSize({end - back_.left(), title_->height()});
    titleClip_->setLeft(back_.left());
    // Undoes the clip's shift. In that example the clip is 348 wide and centred at -26, so the
    // title moves to 26 inside it and stays centred on the card, merely cut off sooner.
    title_->setX(-titleClip_->x());
}

}  // namespace tessavo
