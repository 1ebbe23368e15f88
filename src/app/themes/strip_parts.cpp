#include "app/themes/strip_parts.h"

namespace tessavo {

QV_Label& addStripHeading(Group& strip, std::string text, const Box& area, double topGap) {
    constexpr double kHelpRoom = 60;
    auto& heading = strip.add<QV_Label>({.text = std::move(text),
                                         .fontSize = 22,
                                         .text_width = area.width() - kStripMargin - kHelpRoom,
                                         .align = QVG.left_align,
                                         .color = setup.COLOR_BUTTON_OUTLINE});
    heading.setLeft(area.left + kStripMargin).setTop(area.top + topGap);
    return heading;
}

QV_BackButton& addHelpButton(Group& strip, const Node& heading, double stripWidth, Callback<> onTap) {
    const double width = stripWidth / 5;
    auto& button = strip.add<QV_BackButton>(QV_BackButton::asIcon({
        .image = "app_source_folder/images/question_icon.png",
        .width = width,
        .height = 30,
        .callBack = std::move(onTap),
    }));
    button.setPosition(heading.right() - width / 4 + 20, heading.centerY());
    return button;
}

card_layout::Options createTile(std::string title, Callback<> onTap) {
    return {.textColor = kWhite,
            .type = card_layout::Custom{},
            .title = std::move(title),
            .logo = "app_source_folder/images/logo_new.png",
            .logoSize = {33, 27},
            .bottomColor = kCreateGreen,
            .callBack = std::move(onTap)};
}

ScrollView& addSideScroller(Group& strip, Size size) {
    return strip.add<ScrollView>({.width = size.width,
                                  .height = size.height,
                                  .direction = ScrollView::Direction::Horizontal,
                                  .paddingAfter = kStripMargin});
}

}  // namespace tessavo
