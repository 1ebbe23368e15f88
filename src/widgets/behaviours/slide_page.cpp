#include "widgets/behaviours/slide_page.h"

#include "platform/input/input.h"

namespace tessavo {
namespace {

constexpr double kSwipeToClose = 100;
constexpr double kBackButtonLeft = 16;
constexpr double kBackButtonTop = 10;

}  // namespace

SlidePage::SlidePage(std::string_view className, Style style)
    : Overlay(className),
      style_(style),
      backdrop_(add<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight})),
      page_(add<Group>()),
      background_(page_.add<Rect>({style.width, style.height})) {
    backdrop_.fill(kClear).swallowInput();
    background_.fill(style.color).swallowInput();
    background_.onTouch([this](const TouchEvent& event) { return handleSwipe(event); });
    page_.setX(placeAt(style.travel.value_or(style.width)));
}

SlidePage::Style SlidePage::brisk(Size size, Color color) {
    return {.width = size.width,
            .height = size.height,
            .color = color,
            .travel = 1.5 * QV_Defaults.ScreenWidth,
            .in = {300ms, Easing::OutQuad},
            .out = {200ms, Easing::InSine}};
}

double SlidePage::placeAt(double distance) const {
    return static_cast<int>(style_.side) * ((backdrop_.width() - style_.width) / 2 + distance);
}

QV_BackButton& SlidePage::addBackButton(Color color, std::optional<double> margin) {
    auto& button = page_.add<QV_BackButton>({.color = color, .callBack = [this] { hide(); }});
    button.setLeft(background_.left() + QV_Defaults.leftInset + margin.value_or(kBackButtonLeft));
    button.setTop(background_.top() + QV_Defaults.topInset + margin.value_or(kBackButtonTop));
    return button;
}

bool SlidePage::handleSwipe(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) input().setFocus(background_);
    if (!isOpen() || !input().hasFocus(background_)) return true;

    const double distance = std::max(0.0, static_cast<int>(style_.side) * (event.position.x - event.start.x));
    page_.stopTransitions();
    page_.setX(placeAt(distance));
    if (!event.isLast() || distance == 0) return true;
    if (distance > kSwipeToClose) {
        hide();
    } else {
        page_.to({.x = placeAt(0), .time = 200ms, .easing = Easing::OutQuad});
    }
    return true;
}

void SlidePage::animateIn(Callback<> done) {
    page_.to({.x = placeAt(0), .time = style_.in.time, .easing = style_.in.easing, .onComplete = done});
}

void SlidePage::animateOut(Callback<> done) {
    const double away = placeAt(style_.travel.value_or(style_.width));
    page_.to({.x = away, .time = style_.out.time, .easing = style_.out.easing, .onComplete = done});
}

}  // namespace tessavo
