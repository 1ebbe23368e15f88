#include "app/themes/overlay_recommendedInfo.h"

namespace tessavo {
namespace {

constexpr double kGap = 20;
constexpr double kCloseButtonRoom = 25;
// Leaves room for both sections in any language.
constexpr double kTallestParagraph = 190;

}  // namespace

overlay_recommendedInfo::overlay_recommendedInfo(Options options)
    : PopupCard("overlay_recommendedInfo",
                {.width = options.width, .height = options.height, .backdropCloses = false}) {
    const double end = addSection(face().top() + kGap, "recommended_help", "recommended_help2",
                                  {"app_source_folder/images/theme_explain_1.png", 493, 159});
    const double bottom = addSection(end + 2 * kGap, "recommended_help3", "recommended_help4",
                                     {"app_source_folder/images/theme_explain_2.png", 379, 118});
    // The card ends under its content, and stays centred.
    const double top = face().top();
    face().setSize(face().width(), bottom + 2 * kGap - top).setTop(top);
    card().setY(-face().y());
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

double overlay_recommendedInfo::addSection(double top, std::string_view headingKey, std::string_view textKey,
                                           const ThemePicture& picture) {
    auto& heading = card().add<QV_Label>({.text = QVG.translate(headingKey),
                                          .font = FONT_BOLD,
                                          .fontSize = 36,
                                          .width = textWidth() - kCloseButtonRoom,
                                          .text_width = textWidth() - kCloseButtonRoom,
                                          .align = QVG.left_align,
                                          .color = kBlack});
    heading.setLeft(-textWidth() / 2).setTop(top);
    auto& paragraph = card().add<QV_Label>({.text = QVG.translate(textKey),
                                            .fontSize = 22,
                                            .width = textWidth(),
                                            .text_height = kTallestParagraph,
                                            .align = QVG.left_align,
                                            .color = kBlack});
    paragraph.setTop(heading.bottom() + kGap);
    return card().add<Image>({picture.path, picture.width, picture.height}).setTop(paragraph.bottom() + 30).bottom();
}

}  // namespace tessavo
