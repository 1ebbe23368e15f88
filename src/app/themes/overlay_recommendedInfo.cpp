/*
 * Stacks two sections of heading, paragraph and picture from the top down, then adds a close icon.
 * Text may wrap to different heights, so each part is placed from the measured bottom edge of the
 * one above, and the order of the calls matters.
 */
#include "app/themes/overlay_recommendedInfo.h"

namespace tessavo {
namespace {

constexpr double kGap = 20;
// Keeps a long heading clear of the close icon.
constexpr double kCloseButtonRoom = 25;

}  // namespace

overlay_recommendedInfo::overlay_recommendedInfo(Options options)
    : PopupCard("overlay_recommendedInfo",
                {.width = options.width, .height = options.height, .backdropCloses = false}) {
    auto& first = addHeading("recommended_help");
    // `setY` places the centre, so the heading's top lies half its own height below the card's
    // edge: a heading 40 high starts at 20.
    first.setY(face().top() + first.height());
    const double end =
        addSection(first, "recommended_help2", {"app_source_folder/images/theme_explain_1.png", 493, 159});
    auto& second = addHeading("recommended_help3");
    // Leaves the gap plus half a heading: at a height of 40, it starts 40 below the picture.
    second.setTop(end + kGap + second.height() / 2);
    addSection(second, "recommended_help4", {"app_source_folder/images/theme_explain_2.png", 379, 118});
    auto& closeButton = card().add<QV_BackButton>(QV_BackButton::asIcon({
        .image = "app_source_folder/images/close_icon.png",
        .color = grey(0.427),
        .width = QV_Defaults.ScreenWidth / 5,
        .height = 80,
        .iconSizeSquare = 36,
        .callBack = [this] { hide(); },
    }));
    closeButton.setRight(face().right() - kGap).setTop(face().top());
}

QV_Label& overlay_recommendedInfo::addHeading(std::string_view key) {
    auto& heading = card().add<QV_Label>({.text = QVG.translate(key),
                                          .font = FONT_BOLD,
                                          .fontSize = 36,
                                          .width = textWidth() - kCloseButtonRoom,
                                          .align = QVG.left_align,
                                          .color = kBlack});
    // The card's origin is its centre. This label is narrower than the text column and must be
    // moved to its left edge; the paragraphs fill the column and stay centred.
    heading.setLeft(-textWidth() / 2);
    return heading;
}

double overlay_recommendedInfo::addSection(const Node& heading, std::string_view textKey, const ThemePicture& picture) {
    auto& paragraph = card().add<QV_Label>({.text = QVG.translate(textKey),
                                            .fontSize = 22,
                                            .width = textWidth(),
                                            .align = QVG.left_align,
                                            .color = kBlack});
    paragraph.setTop(heading.bottom() + kGap);
    return card().add<Image>({picture.path, picture.width, picture.height}).setTop(paragraph.bottom() + 30).bottom();
}

}  // namespace tessavo
