#include "widgets/popups/QV_Alert.h"

#include "framework/debug_print.h"
#include "platform/input/text_field.h"
#include "widgets/kit/QV_Button.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {
namespace {

constexpr double kPadding = 35;
constexpr double kTitleBarHeight = 90;
constexpr Millis kFadeTime = 100ms;

}  // namespace

QV_Alert::QV_Alert(Options options) : ScreenObject("QV_Alert"), options_(std::move(options)) {
    const auto [shorter, longer] = std::minmax(QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight);
    // A tall screen would only add blank space around the message.
    size_ = {shorter - 80, 0.42 * std::min(longer, 1.5 * shorter)};
    if (options_.buttons.empty()) options_.buttons = {"OK"};  // Else no finger could close it.
    if (!options_.onClose) options_.onClose = [] { debugPrint("QV_Alert", "Window Closed"); };
    update();
    QV_Defaults.addResizeListener(lifetime(), [this](Point) { update(); });
    backKey_ = registerBackKey([this] { hide({AlertResult::Action::Canceled}); });
    show();
}

void QV_Alert::update() {
    back_.cleanChildren();
    front_.cleanChildren();
    createContent();
    front_.setPosition(QV_Defaults.screenCenter());
}

void QV_Alert::createContent() {
    back_.add<QV_ScreenCover>({.dark = 0.6});
    auto& card = front_.add<Rect>({size_.width, size_.height, 10}).fill(rgb(246, 247, 249));
    const double textWidth = size_.width - 2 * kPadding;
    auto& title = front_.add<QV_Label>({.text = options_.title,
                                        .font = FONT_TITLE,
                                        .fontSize = titleFontSize_,
                                        .text_width = textWidth,
                                        .align = Align::Center,
                                        .color = kBlack});
    title.setY(card.top() + kTitleBarHeight / 2);
    auto& separator = front_.add<Rect>({size_.width, 2}).fill(grey(0.85)).setTop(card.top() + kTitleBarHeight);
    const double room = addButtons(card) - separator.bottom();
    auto& message = front_.add<QV_Label>({.text = options_.message,
                                          .fontSize = messageFontSize_,
                                          .width = textWidth,
                                          .text_height = room - kPadding,
                                          .align = Align::Center,
                                          .color = kBlack});
    message.setY(separator.bottom() + room / 2);
}

// Answers the buttons' top edge.
double QV_Alert::addButtons(const Node& card) {
    const double cell = size_.width / static_cast<double>(options_.buttons.size());
    const double center = card.bottom() - 2 - buttonHeight_ / 2;
    int index = 0;
    for (const std::string& text : options_.buttons) {
        auto& button = front_.add<QV_Button>({
            .line1 = {.text = text, .fontSize = buttonFontSize_, .textColor = kBlack},
            .width = cell - 3,
            .height = buttonHeight_,
            .imageSelected = "QV_Modules/images/button_slice.png",
            .backgroundColor = kBlack.withAlpha(0.06),
            .identifier = ++index,
            .callBack =
                [this](int clicked) {
                    hide({AlertResult::Action::Clicked, clicked});
                },
        });
        button.setPosition(card.left() + cell * (index - 0.5), center);
    }
    return center - buttonHeight_ / 2;
}

void QV_Alert::show() {
    TextField::dismissKeyboard();  // Keys would pass the cover.
    const auto settle = [this] {
        backKey_.block_back_button(false);
        front_.to({.scale = 1, .time = 50ms, .easing = Easing::InSine});
    };
    back_.setAlpha(0.01).to({.alpha = 1, .time = kFadeTime});
    front_.setScale(0.1).to({.scale = 1.1, .time = 250ms, .easing = Easing::InSine, .onComplete = settle});
}

void QV_Alert::hide(AlertResult result) {
    if (std::exchange(closing_, true)) return;
    backKey_.clean();
    const auto finish = [this, result] {
        setVisible(false);
        options_.onClose(result);
        clean();
    };
    back_.to({.alpha = 0.01, .time = kFadeTime});
    front_.to(
        {.x = front_.x() - QV_Defaults.ScreenWidth, .time = 100ms, .easing = Easing::InSine, .onComplete = finish});
}

}  // namespace tessavo
