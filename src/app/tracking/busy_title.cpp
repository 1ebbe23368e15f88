#include "app/tracking/busy_title.h"

namespace tessavo {
namespace {

constexpr std::size_t kMostDots = 3;

Transition runTo(double x, Callback<> then) {
    return {.x = x, .time = 750ms, .easing = Easing::InOutCubic, .onComplete = std::move(then)};
}

}  // namespace

BusyTitle::BusyTitle(Options options)
    : width_(options.width),
      text_(
          add<Text>({.text = std::move(options.text), .font = FONT_TITLE, .fontSize = 28, .color = setup.COLOR_TEXT})),
      arrow_(add<Image>({"app_source_folder/images/activity_arrow.png", 35, 26}).tint(setup.COLOR_ACCENT)) {
    add<Rect>({width_, kHeight}).setVisible(false);
    text_.setAnchor(0, 0.5).setX(-width_ / 2);
    arrow_.setVisible(false);
}

void BusyTitle::activityIndicator(bool start) {
    arrow_.stopTransitions();
    arrow_.setVisible(start);
    if (start) runLap();
}

void BusyTitle::runLap() {
    dots_ = dots_ % kMostDots + 1;
    setText("REFRESHING" + std::string(dots_, '.'));
    arrow_.setScale(1).to(
        runTo(width_ / 2 - arrow_.width(), [this] { arrow_.setScale(-1, 1).to(runTo(0, [this] { runLap(); })); }));
}

}  // namespace tessavo
