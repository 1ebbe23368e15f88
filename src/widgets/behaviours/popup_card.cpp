#include "widgets/behaviours/popup_card.h"

namespace tessavo {
namespace {

constexpr Millis kBackdropFade = 100ms;
constexpr double kCloseButtonRoom = 60;
// The close button's centre below the card's top.
constexpr double kCloseButtonLine = 35;

}  // namespace

PopupCard::PopupCard(std::string_view className, Style style, bool unique_object)
    : Overlay(className, unique_object),
      style_(std::move(style)),
      backdrop_(add<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight})),
      card_(add<Group>()),
      face_(card_.add<Rect>({style_.width, style_.height, style_.cornerRadius})) {
    backdrop_.fill(kBlack.withAlpha(style_.backdropAlpha)).swallowInput();
    backdrop_.onTouch([this](const TouchEvent&) {
        if (style_.backdropCloses) hide();
        return true;
    });
    face_.fill(style_.color).swallowTouches();
    if (style_.top) face_.setTop(backdrop_.top() + *style_.top);
}

QV_Label& PopupCard::addTitle(std::string text) {
    // The title starts where the body does, but has to end before the close button, or a long or right-aligned one
    // would run under it.
    const double margin = (face_.width() - textWidth()) / 2;
    const double width = face_.width() - margin - std::max(margin, kCloseButtonRoom);
    auto& title = card_.add<QV_Label>({.text = std::move(text),
                                       .font = FONT_TITLE,
                                       .fontSize = 30,
                                       .width = width,
                                       .text_width = width,
                                       .align = QVG.left_align,
                                       .color = kBlack});
    title.setLeft(face_.left() + margin).setY(face_.top() + title.height());
    return title;
}

QV_BackButton& PopupCard::addCloseButton(Color color) {
    auto& button = card_.add<QV_BackButton>(QV_BackButton::asIcon({
        .image = "app_source_folder/images/round_close_button.png",
        .color = color,
        .width = 60,
        .height = 60,
        .callBack = [this] { hide(); },
    }));
    button.setPosition(face_.right() - 50, face_.top() + kCloseButtonLine);
    return button;
}

QV_Label& PopupCard::addBody(std::string text, std::optional<double> maxHeight) {
    return card_.add<QV_Label>({.text = std::move(text),
                                .fontSize = 26,
                                .width = textWidth(),
                                .text_height = maxHeight,
                                .align = QVG.left_align,
                                .color = kBlack});
}

ChoiceButton& PopupCard::addChoiceButton(Choice choice, std::string text, Callback<Choice> onChoose) {
    auto& button = card_.add<ChoiceButton>({choice, std::move(text), face_.width() / 2, std::move(onChoose)});
    button.setX((choice == Choice::Left ? -1 : 1) * face_.width() / 4).setBottom(face_.bottom());
    return button;
}

void PopupCard::animateIn(Callback<> done) {
    backdrop_.setAlpha(0.01).to({.alpha = 1, .time = kBackdropFade});
    card_.setScale(style_.startScale).to({.scale = 1, .time = 300ms, .easing = Easing::OutQuad, .onComplete = done});
}

void PopupCard::animateOut(Callback<> done) {
    backdrop_.to({.alpha = 0.01, .time = kBackdropFade});
    Transition leave = style_.leave;
    leave.onComplete = std::move(done);
    card_.to(std::move(leave));
}

}  // namespace tessavo
