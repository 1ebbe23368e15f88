/*
 * Fills the search tab's body for TikTok and for AI with pictures and text, added to the given
 * parent and laid out within the given area.
 */
#include "app/search/site_bodies.h"

#include "widgets/kit/QV_Text.h"
#include "widgets/utils/effects.h"

namespace tessavo {

void addTikTokBody(Group& parent, Box area) {
    auto& banner = parent.add<Image>({"app_source_folder/images/tk_banner.png", 569, 764});
    // Scales by width alone: at 640 wide, the 764 of height become about 859, which may reach
    // below the area. The other two pictures are placed by the banner's edges, so it must be
    // scaled and placed first.
    banner.setScale(area.width() / banner.width()).setTop(area.top);
    auto& phone = parent.add<Image>({"app_source_folder/images/banner_etc.png", 457, 438});
    phone.setRight(banner.right() - 20).setTop(banner.top() + 50);
    auto& tags = parent.add<Image>({"app_source_folder/images/tk_banner_text.png", 581, 487});
    // Takes the higher of the two bottoms, which keeps the text in view when the banner runs past
    // the area.
    tags.setLeft(banner.left()).setBottom(std::min(banner.bottom(), area.bottom));
}

void addAiBody(Group& parent, Box area) {
    auto& frame = createContainerImage(
        parent, {.path = "app_source_folder/images/AIBackground.jpg", .container = area.size(), .image = {6177, 4118}});
    frame.setPosition(area.center());
    // Added to the frame and not to the parent, so it moves with the picture.
    frame.add<QV_Text>({.text = "NEW! AI generated tags by chatGPT. They are tailored for use on Instagram.",
                        .font = FONT_TITLE,
                        .fontSize = 65,
                        .width = 0.75 * area.width(),
                        .height = area.height(),
                        .color = kWhite,
                        .isEmbossed = true});
}

}  // namespace tessavo
