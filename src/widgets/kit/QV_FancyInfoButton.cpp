#include "widgets/kit/QV_FancyInfoButton.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/text_metrics.h"
#include "widgets/kit/QV_FancyButton.h"
#include "widgets/popups/video_overlay.h"

namespace tessavo {
namespace {

constexpr Millis kOpening = 300ms;
constexpr Millis kClosing = 150ms;
constexpr double kClosedHeight = 1;
// How far the panel starts behind the pill.
constexpr double kTuck = 10;
constexpr double kTextMargin = 16;

}  // namespace

QV_FancyInfoButton::QV_FancyInfoButton(Options options)
    : ScreenObject("QV_FancyInfoButton"), options_(std::move(options)) {
    addPanel();
    pill_ = add<Pill>({.width = options_.width,
                       .height = options_.height,
                       .color = options_.buttonColor,
                       .circleSize = std::min(options_.height / 2, 96.0)});
    addTitle();
    addContent();
    setPanelHeight(kClosedHeight);
    for (const auto& part : {panel_, pill_->middle}) {
        part->onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    }
}

void QV_FancyInfoButton::addPanel() {
    const Color color = getColor(options_.buttonColor);
    panel_ = add<Rect>({options_.width, kClosedHeight}).fill(color);
    panel_->setAnchor(0.5, 0).setY(options_.height / 2 - kTuck);

    // The rounded lower end.
    const double side = options_.height / 2;
    panelEnd_ = add<Group>();
    panelEnd_->add<Rect>({options_.width - side / 2, side}).fill(color).setAnchor(0.5, 0.8);
    for (const double edge : {0.0, 1.0}) {
        auto& corner = panelEnd_->add<Image>({"QV_Modules/images/corner.png", side, side}).tint(color);
        corner.setAnchor(edge, 0.8).setX((edge - 0.5) * options_.width);
    }
}

void QV_FancyInfoButton::addTitle() {
    const Size room{options_.width - 40, options_.height};
    title_ = add<Text>(fittedCaption({.text = options_.text,
                                      .font = options_.font,
                                      .fontSize = options_.fontSize,
                                      .align = options_.align,
                                      .color = getColor(options_.textColor)},
                                     room));
}

void QV_FancyInfoButton::addContent() {
    content_ = add<Container>({});
    content_->setVisible(false);
    auto& text = content_->add<Text>({.text = options_.longText,
                                      .font = options_.font,
                                      .fontSize = options_.textfontSize,
                                      .width = options_.width - kTextMargin,
                                      .height = options_.openHeight - 100,
                                      .align = options_.longTextAlign,
                                      .color = getColor(options_.textColor)});
    text.setX((options_.longTextAlign == Align::Right ? -kTextMargin : kTextMargin) / 2);
    if (!options_.linkVideo) return;
    auto& button = content_->add<QV_FancyButton>({
        .text = options_.linkText,
        .width = options_.width - 114,
        .height = 70,
        .font = FONT_BOLD,
        .fontSize = 32,
        .buttonColor = QV_Defaults.COLOR_SECONDARY,
        .callBack = [this, url = *options_.linkVideo] { open<VideoOverlay>({url}); },
    });
    button.setY(options_.openHeight / 2 - 45);
}

bool QV_FancyInfoButton::handleTouch(const TouchEvent& event) {
    if (!active_) return false;
    const bool began = event.phase == TouchPhase::Began;
    pill_->setPressed(began);
    if (began) open_ ? fold() : unfold();
    return true;
}

void QV_FancyInfoButton::unfold() {
    open_ = true;
    restingY_ = restingY_.value_or(y());
    content_->setVisible(true);
    options_.moveToTop();
    movePanel(options_.openHeight, kOpening);

    const auto shrinkArrow = [this] { pill_->arrow->to({.scale = 1, .time = kOpening, .tag = motion_}); };
    pill_->arrow->to({.scale = 2, .rotation = 90, .time = kOpening, .tag = motion_, .onComplete = shrinkArrow});

    // From the resting place, since the widget may still be on its way back there.
    const double restingOnScreen = toScreen({0, *restingY_ - y()}).y;
    rise(QV_Defaults.ScreenBottomY - restingOnScreen - options_.height / 2 - 10);
}

// Starts to rise when the growing panel has used up the room below it.
void QV_FancyInfoButton::rise(double room) {
    const double lacking = std::max(options_.openHeight - room, 0.0);
    const auto time =
        std::chrono::round<Millis>(kOpening * (lacking > 0 ? std::min(lacking / options_.openHeight, 1.0) : 1));
    if (lacking == 0 && y() == restingY_) return;
    to({.y = restingY_.value_or(y()) - lacking, .time = time, .delay = kOpening - time, .tag = motion_});
}

void QV_FancyInfoButton::fold() {
    open_ = false;
    movePanel(kClosedHeight, kClosing);
    pill_->arrow->to({.scale = 1, .rotation = 0, .time = kClosing, .tag = motion_});
    const auto finish = [this] {
        pill_->setPressed(false);
        content_->setVisible(false);
        options_.onToggleClose();
    };
    to({.y = restingY_, .time = kClosing, .tag = motion_, .onComplete = finish});
}

void QV_FancyInfoButton::movePanel(double height, Millis time) {
    motion_.end();
    motion_ = lifetime().child();
    const auto step = [this, from = panel_->height(), height](double progress) {
        setPanelHeight(std::lerp(from, height, progress));
    };
    animate(motion_, {.time = time, .onProgress = step});
}

void QV_FancyInfoButton::setPanelHeight(double height) {
    panel_->setSize(options_.width, height);
    panelEnd_->setY(panel_->bottom());
    content_->setSize({options_.width, height});
    content_->setTop(options_.height / 2);
}

void QV_FancyInfoButton::set_fill(Color textColor, Color buttonColor) {
    setTextColor(textColor);
    pill_->setColor(buttonColor);
}

void QV_FancyInfoButton::setTextColor(Color color) {
    title_->setColor(getColor(color));
}

}  // namespace tessavo
