/*
 * Draws a font's title on a body and recolours both together on selection. A tap only hands the
 * chip to the callback; its look stays unchanged until the owner calls `select`.
 */
#include "app/themes/fonts/card_font.h"

#include "widgets/behaviours/press.h"

namespace tessavo {

card_font::card_font(Options options)
    : PopInObject("card_font"),
      options_(std::move(options)),
      body_(add<Rect>({options_.width, options_.bottomHeight, options_.bottomHeight / 2})),
      title_(add<QV_Label>({.text = options_.title, .text_width = 0.9 * options_.width})) {
    select(false);
    onPress(*this, [this] { options_.callBack(*this); },
            {.passSelectionOnScrollObject = options_.passSelectionOnScrollObject});
}

void card_font::select(bool flag) {
    body_.fill(flag ? options_.selectedColor : options_.bottomColor);
    title_.setTextColor(flag ? kWhite : kBlack);
}

}  // namespace tessavo
