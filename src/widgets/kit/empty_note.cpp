/*
 * Places translated texts for empty lists, either under an icon or as a line alone. The text is
 * looked up once, when the note is built.
 */
#include "widgets/kit/empty_note.h"

#include "widgets/kit/QV_Label.h"

namespace tessavo {

EmptyNote::EmptyNote(const Options& options) {
    constexpr double kIconSize = 90;
    const Node& icon = add<Image>({setup.icon_pack + options.icon, kIconSize, kIconSize}).tint(options.color).setTop(0);
    // The icon's top is at 0 and it is 90 high, so the sentence starts at 115.
    add<QV_Label>({.text = QVG.translate(options.textKey),
                   .fontSize = 24,
                   .width = 460,
                   .align = Align::Center,
                   .color = options.color})
        .setTop(icon.bottom() + 25);
}

// The font starts at 22 and shrinks until the wrapped text is no taller than 60. The label belongs
// to `parent`.
Node& addEmptyLine(Group& parent, std::string_view textKey, double width) {
    return parent.add<QV_Label>({.text = QVG.translate(textKey),
                                 .fontSize = 22,
                                 .width = width,
                                 .text_height = 60,
                                 .color = setup.COLOR_SUBTEXT});
}

}  // namespace tessavo
