/*
 * Builds a help page in two halves, tags above and accounts below, on a sliding page. Positions
 * are chained from one element's edge to the next, so a taller translation moves what follows it.
 * Later elements cover earlier ones, which is why the pictures come first and the shade last.
 */
#include "app/help/overlay_search_help.h"

#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

constexpr double kTitleSize = 30;
constexpr double kBodySize = 22;
constexpr double kPictureWidth = 396;
constexpr double kCloseMargin = 20;
constexpr Color kPurple = Setup::PRO_COLOR;

// The view is made a string first, because a literal and a view cannot be joined with +.
std::string picture(std::string_view name) {
    return "app_source_folder/images/" + std::string(name);
}

}  // namespace

overlay_search_help::overlay_search_help(Options options)
    : SlidePage("overlay_search_help", {.width = options.width, .height = options.height, .color = kWhite}) {
    addPictures();
    explainTags();
    explainAccounts();
    auto& shade = page().add<Rect>({options.width, 300});
    // Fades from clear to purple, so that whatever reaches the bottom edge dissolves into the
    // background.
    shade.fillGradient({kPurple.withAlpha(0), kPurple}).setBottom(background().bottom());
}

void overlay_search_help::addPictures() {
    const Box area = background().bounds();
    page().add<Image>({picture("help_back.png"), area.width(), 158});
    // Positions count from the middle of the page, so a top of 0 and half the height fill the
    // lower half.
    page().add<Rect>({area.width(), area.height() / 2}).fill(kPurple).setTop(0);
    auto& phone = page().add<Image>({picture("tag_help_1.png"), kPictureWidth, 378.9});
    phone.setY(-0.3 * phone.height());
    page().add<Rect>({area.width(), 236}).setTop(area.top);
    page().add<Image>({picture("tag_help_2.png"), kPictureWidth, 356.4}).setBottom(area.bottom - 53);
}

void overlay_search_help::explainTags() {
    // Leaves a margin of 30 on either side.
    const double width = background().width() - 60;
    // Counted from the safe area, so that a notch cannot hide it.
    const Node& close = addBackButton(kBlack, kCloseMargin);
    // Hangs below the back button, and so moves down with it when the safe area starts lower.
    const Node& title = addText("search_help", FONT_TITLE, kTitleSize, kBlack, width).setTop(close.bottom());
    addText("search_help2", FONT, kBodySize, kBlack, width).setTop(title.bottom() + 10);
}

void overlay_search_help::explainAccounts() {
    const double width = background().width();
    const Node& wave = page().add<Image>({picture("help_front.png"), width, 99}).setTop(0);
    // Starts 20 above the wave's lower edge, so that no gap shows between the two purple parts.
    const Node& strip = page().add<Rect>({width, 120}).fill(kPurple).setTop(wave.bottom() - 20);
    const Node& title = addText("search_help3", FONT_TITLE, kTitleSize, kWhite, 0.9 * width).setTop(strip.top() + 20);
    addText("search_help4", FONT, kBodySize, kWhite, 0.9 * width).setTop(title.bottom() + 20);
}

// Sets no position; callers chain setTop on the returned node, whose bottom edge then places the
// next text.
Node& overlay_search_help::addText(std::string_view key, Font font, double fontSize, Color color, double width) {
    return page().add<QV_Text>({.text = QVG.translate(key),
                                .font = font,
                                .fontSize = fontSize,
                                .width = width,
                                .align = QVG.left_align,
                                .color = color});
}

}  // namespace tessavo
