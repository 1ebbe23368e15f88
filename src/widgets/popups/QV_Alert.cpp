/*
 * Builds a modal card in two groups: `back_` holds the cover, and `front_` holds the card and its
 * contents, laid out around the group's own origin and then moved to the screen's centre. The
 * constructor fills in missing options, builds the content, ties resizes and the back key to the
 * alert, and only then starts the pop. A button and the back key both end in `hide`, which slides
 * the whole object out before it reports.
 */
#include "widgets/popups/QV_Alert.h"

#include "framework/debug_print.h"
#include "platform/input/text_field.h"
#include "widgets/kit/QV_Button.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {

QV_Alert::QV_Alert(Options options) : ScreenObject("QV_Alert"), options_(std::move(options)) {
    // Taking the shorter and the longer side makes the size the same in portrait and landscape:
    // 640 by 1136 gives a card of 560 by 477.12 either way.
    const auto [shorter, longer] = std::minmax(QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight);
    size_ = {shorter - 80, 0.42 * longer};
    if (options_.buttons.empty()) options_.buttons = {"OK"};  // Else no finger could close it.
    if (!options_.onClose) options_.onClose = [] { debugPrint("QV_Alert", "Window Closed"); };
    update();
    QV_Defaults.addResizeListener(lifetime(), [this](Point) { update(); });
    backKey_ = registerBackKey([this] { hide({AlertResult::Action::Canceled}); });
    show();
}

void QV_Alert::update() {
    // The groups are emptied but kept, so a rebuild on resize does not stack a second copy of the
    // content.
    back_.cleanChildren();
    front_.cleanChildren();
    createContent();
    front_.setPosition(QV_Defaults.screenCenter());
}

void QV_Alert::createContent() {
    back_.add<QV_ScreenCover>();
    auto& card = front_.add<Rect>({size_.width, size_.height, 10}).fill(rgb(246, 247, 249));
    const double textWidth = size_.width - 20;
    auto& title = front_.add<QV_Label>({.text = options_.title,
                                        .fontSize = titleFontSize_,
                                        .text_width = textWidth,
                                        .align = Align::Center,
                                        .color = kBlack});
    title.setTop(card.top() + 20);
    auto& separator = front_.add<Rect>({size_.width, 2}).fill(grey(0.5)).setTop(title.bottom() + 10);
    const Box buttons = addButtons(card);
    constexpr double kMessageY = -10;
    // Centred where it is, the message must also stay clear of the separator and of the buttons, which a box as
    // high as the room down to the buttons' middle would reach over.
    const double clear = 2 * std::min(kMessageY - separator.bottom(), buttons.top - kMessageY);
    // With the separator's bottom at -150 and the buttons from 120 to 220, `clear` is 2 * min(140,
    // 130) = 260 and the other limit is 170 + 150 - 40 = 280, so the box is 260 high.
    auto& message = front_.add<QV_Label>({.text = options_.message,
                                          .fontSize = messageFontSize_,
                                          .width = textWidth,
                                          .text_height = std::min(buttons.center().y - separator.bottom() - 40, clear),
                                          .align = Align::Center,
                                          .color = kBlack});
    message.setY(kMessageY);
}

// Answers the space that the row of buttons takes.
Box QV_Alert::addButtons(const Node& card) {
    // The constructor has made sure of at least one button, so this does not divide by zero.
    const double cell = size_.width / static_cast<double>(options_.buttons.size());
    const double center = card.bottom() - 5 - buttonHeight_ / 2;
    int index = 0;
    for (const std::string& text : options_.buttons) {
        auto& button = front_.add<QV_Button>({
            .line1 = {.text = text, .fontSize = buttonFontSize_, .textColor = kBlack},
            .width = cell - 3,
            .height = buttonHeight_,
            .imageSelected = "QV_Modules/images/button_slice.png",
            .backgroundColor = kBlack.withAlpha(0.1),
            .identifier = ++index,
            .callBack =
                [this](int clicked) {
                    hide({AlertResult::Action::Clicked, clicked});
                },
        });
        // `index` has already been raised for this button, so the first one counts as 1: three
        // buttons on a card 600 wide stand 100, 300 and 500 from its left edge.
        button.setPosition(card.left() + cell * (index - 0.5), center);
    }
    return Box::around({card.x(), center}, {size_.width, buttonHeight_});
}

void QV_Alert::show() {
    TextField::dismissKeyboard();  // Keys would pass the cover.
    const auto settle = [this] {
        backKey_.block_back_button(false);
        front_.to({.scale = 1, .time = 50ms, .easing = Easing::InSine});
    };
    front_.setScale(0.1).to({.scale = 1.1, .time = 250ms, .easing = Easing::InSine, .onComplete = settle});
}

void QV_Alert::hide(AlertResult result) {
    // A second click, or the back key during the slide, returns here, so `onClose` runs no more
    // than once.
    if (std::exchange(closing_, true)) return;
    backKey_.clean();
    // `result` is copied, as this runs after `hide` has returned. `clean` comes last because the
    // callback lives in the alert's own options.
    const auto finish = [this, result] {
        setVisible(false);
        options_.onClose(result);
        clean();
    };
    // The cover goes with the card, so the screen beneath answers again where it is bared.
    to({.x = -QV_Defaults.ScreenWidth, .time = 100ms, .easing = Easing::InSine, .onComplete = finish});
}

}  // namespace tessavo
