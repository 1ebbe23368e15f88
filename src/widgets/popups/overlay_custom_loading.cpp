/*
 * Covers the screen with a clear shield that takes input and a separate content group that can be
 * hidden without it. The bar's transitions drive the closing: `complete` and `completeBack` run it
 * to an end, and its completion calls `hide`, which cleans the screen and then calls back.
 * `closing_` is shared by all of these and keeps later calls off the bar.
 */
#include "widgets/popups/overlay_custom_loading.h"

#include "framework/debug_print.h"
#include "widgets/kit/QV_BackButton.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr std::string_view kClassName = "overlay_custom_loading";
constexpr Millis kBarJump = 200ms;
constexpr double kFontSize = 26;
// The entries stand in the order of the tips' numbers, so the first is the size of `tip_1.png`.
// Adding a tip means adding its size here.
constexpr std::array<Size, 5> kTipSizes{{{586, 287}, {592, 454}, {585, 287}, {585, 379}, {586, 314}}};

Image::Options nextTip() {
    const std::int64_t last = QVG.saveFile["tip"].integer().value_or(0);
    // A saved 4 gives 5, while 5, a missing value or one out of range gives 1, so the index below
    // stays inside the table.
    const std::int64_t tip = last >= 1 && last < std::ssize(kTipSizes) ? last + 1 : 1;
    QVG.saveFile.set("tip", tip);
    const Size size = kTipSizes[static_cast<std::size_t>(tip - 1)];
    return {fmt::format("app_source_folder/images/tip_{}.png", tip), size.width, size.height};
}

}  // namespace

overlay_custom_loading::overlay_custom_loading(Options options)
    : ScreenObject(kClassName, options.unique_object), options_(std::move(options)) {
    // The shield is not part of `content_`, whose alpha is 0 at first and again while closing.
    auto& shield = add<Rect>({options_.width, options_.height}).fill(kClear);
    shield.setPosition(QV_Defaults.screenCenter()).swallowInput().toBack();

    auto& background = content_.add<Rect>({options_.width, options_.height}).fill(options_.background_color);
    background.vignette(0.5).setPosition(QV_Defaults.screenCenter());
    addPictures(background);
    addCancel(background);
    addProgress(background);
    content_.setAlpha(0);
    lifetime().onEnd([this] { debugPrint(kClassName, "Clean Window: " + id()); });
}

void overlay_custom_loading::addPictures(const Node& background) {
    auto& logo = content_.add<Image>({"app_source_folder/images/small_logo.png", 259, 234});
    logo.setPosition(background.x(), background.y() - background.height() / 4);
    content_.add<Image>(nextTip()).setX(background.x()).setTop(logo.bottom() + 50);
}

void overlay_custom_loading::addCancel(const Node& background) {
    const auto onCancel = [this] { completeBack(); };
    auto& arrow = content_.add<QV_BackButton>({.callBack = onCancel});
    arrow.setLeft(background.left() + QV_Defaults.leftInset).setTop(background.top() + QV_Defaults.topInset);
    auto& label = content_.add<QV_Label>({.text = QVG.translate("cancel"),
                                          .fontSize = kFontSize,
                                          .text_width = background.width() - 20,
                                          .color = kWhite,
                                          .underline = false,
                                          .callBack = onCancel});
    // To the right of the arrow, which sits at the button's left end; a long word moves right just far enough to clear
    // it.
    const double arrowRight = arrow.left() + QV_BackButton::Options{}.iconSizeSquare;
    // With the button's right end at 100 and the arrow's at 60, a word 40 wide is centred at 95,
    // and one 100 wide at 110, so that it starts at 60.
    label.setPosition(std::max(arrow.right() - 5, arrowRight + label.width() / 2), arrow.centerY());
}

void overlay_custom_loading::addProgress(const Node& background) {
    // The bar is 1 wide, so its scale equals its length, and the anchor at its lower left corner
    // makes it grow to the right only.
    bar_ = content_.add<Rect>({1, 50}).fill(setup.GREEN_COLOR);
    bar_->setAnchor(0, 1).setPosition(background.left(), QV_Defaults.ScreenBottomY);
    auto& label = content_.add<QV_Label>({.text = QVG.translate("loading"),
                                          .fontSize = kFontSize,
                                          .text_width = background.width() - 20,
                                          .color = kWhite});
    label.setX(background.x()).setBottom(bar_->top() - 10);
}

void overlay_custom_loading::show() {
    content_.setAlpha(0);
    // Another call within the delay starts the wait anew.
    appearing_.end();
    appearing_ = after(100ms, [this] { content_.setAlpha(1); });
}

void overlay_custom_loading::moveBar(Transition transition) {
    if (closing_) return;
    // The minute-long creep may still be running and would work against the new movement.
    bar_->stopTransitions();
    bar_->to(std::move(transition));
}

void overlay_custom_loading::animate() {
    debugPrint(kClassName, "animate");
    moveBar({.xScale = options_.width, .time = 60s, .easing = Easing::OutCirc});
}

void overlay_custom_loading::cancel(Callback<> callback) {
    // Once closing has begun, the bar does not move and `callback` is not called.
    moveBar({.xScale = 1, .time = kBarJump, .onComplete = std::move(callback)});
}

void overlay_custom_loading::complete() {
    debugPrint(kClassName, "complete");
    finish(QV_Defaults.ScreenWidth);
}

void overlay_custom_loading::completeBack() {
    debugPrint(kClassName, "completeBack");
    // `finish` alone would leave the bar as it is on a second press, but `onCancel` would be
    // called again.
    if (closing_ || !alive()) return;
    finish(0.01);
    options_.onCancel();
}

void overlay_custom_loading::finish(double barLength) {
    // The bar must be sent off before `closing_` is set: `moveBar` would otherwise return at once,
    // and the `hide` that waits for its completion would not come.
    moveBar({.xScale = barLength, .time = kBarJump, .onComplete = [this] { hide(options_.onComplete); }});
    closing_ = true;
}

void overlay_custom_loading::hide(Callback<> callback) {
    closing_ = true;
    // Without this, a screen closed within 100ms of `show` would turn visible again.
    appearing_.end();
    content_.setAlpha(0);
    after(50ms, [this, callback = std::move(callback)] {
        // The callback runs after the cleaning, from the closure's own copy and not from
        // `options_`.
        clean();
        callback();
    });
}

}  // namespace tessavo
