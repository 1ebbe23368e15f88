/*
 * Layers a row from the bottom up: a faint ground, the separator lines, the title, the icon and a
 * cover over them all. The title is a link label that carries the row's callback, so switching the
 * row off means switching the label off and darkening the cover.
 */
#include "widgets/kit/overlay_icon_button.h"

#include "framework/QV_Utils/colors.h"
#include "framework/debug_print.h"

namespace tessavo {

overlay_icon_button::overlay_icon_button(Options options)
    : ScreenObject("overlay_icon_button", options.unique_object), onClose_(std::move(options.onClose)) {
    if (!onClose_) onClose_ = [] { debugPrint("overlay_icon_button", "Window Closed"); };
    const Box row = Box::around({}, {options.width, options.height});
    // Barely visible, the ground and the cover keep the row as large as it is said to be.
    constexpr Color kFaint = rgb(255, 0, 0).withAlpha(0.01);
    add<Rect>({row.width(), row.height()}).fill(kFaint);
    const auto addLine = [&]() -> Node& { return add<Rect>({row.width(), 2}).fill(setup.GREY_SEPERATOR_COLOR); };
    if (options.topLine) addLine().setTop(row.top);
    if (options.bottomLine) addLine().setBottom(row.bottom);
    // The text wraps at the full width but is shrunk to three quarters of it: in a row 400 wide,
    // one line takes at most 300.
    title_ = add<QV_Label>({.text = options.title,
                            .font = options.font,
                            .fontSize = options.fontSize,
                            .width = row.width(),
                            .text_width = 0.75 * row.width(),
                            .color = setup.GREY_TEXT_COLOR,
                            .highLightColor = kWhite,
                            .underline = false,
                            .callBack = options.callBack});
    title_->setX(30);
    if (options.icon) add<Image>({*options.icon, 72, 72}).setRight(row.right - 15);
    cover_ = add<Rect>({row.width(), row.height()}).fill(kFaint);
}

void overlay_icon_button::active(bool flag, std::optional<Color> cover) {
    // A given colour wins in both states; otherwise the cover is clear when on and a dark veil
    // when off.
    cover_->fill(getColor(cover.value_or(flag ? kClear : kBlack.withAlpha(0.6))));
    title_->active(flag);
}

void overlay_icon_button::hide() {
    setVisible(false);
    // The callback is moved out of the member before it runs, so it is called at most once, and a
    // row that is no longer alive skips it.
    if (alive()) std::exchange(onClose_, {})();
    clean();
}

}  // namespace tessavo
