#pragma once

#include "app/themes/fonts/unicode_translator.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// The font bar: a chip for each fancy font, titled in its own letters. It keeps no selection.
class card_fontScroller : public PopInObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 90;
        Callback<const unicode_translator::FancyFont&> callBack;
    };

    explicit card_fontScroller(Options options);
};

}  // namespace tessavo
