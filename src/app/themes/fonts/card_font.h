#pragma once

#include "app/themes/fonts/unicode_translator.h"
#include "widgets/behaviours/pop_in_object.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// The chip that stands for one fancy font in the font bar.
class card_font : public PopInObject {
public:
    struct Options {
        double width = 140;
        double bottomHeight = 38;
        const unicode_translator::FancyFont* font = nullptr;
        std::string title;
        Color selectedColor = rgb(26, 25, 24);
        Color bottomColor = kWhite;
        Handle<Node> passSelectionOnScrollObject;  // Takes over a drag that starts on the chip.
        Callback<card_font&> callBack;
    };

    explicit card_font(Options options);

    [[nodiscard]] const unicode_translator::FancyFont* font() const { return options_.font; }
    void select(bool flag);

private:
    Options options_;
    Shape& body_;
    QV_Label& title_;
};

}  // namespace tessavo
