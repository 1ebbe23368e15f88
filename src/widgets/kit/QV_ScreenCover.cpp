/*
 * Builds the cover from one screen-sized rectangle; a given callback is set after swallowInput(),
 * so that it has the say over touches.
 */
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {

QV_ScreenCover::QV_ScreenCover(Options options) {
    auto& cover = add<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight});
    cover.fill(options.color.withAlpha(options.dark)).setPosition(QV_Defaults.screenCenter()).swallowInput();
    if (options.callBack) cover.onTouch(std::move(options.callBack));
}

Lifetime raiseCover(const Lifetime& owner) {
    return openOnTop<QV_ScreenCover>(owner, {}).lifetime();
}

}  // namespace tessavo
