/*
 * Lays the tags out as chips, row after row, in the frame that TagCard provides. The constructor
 * and update both run createContent, which builds from options_: startContent gives the top,
 * ChipFlow the place of each chip, and countRow decides whether a further row may begin.
 */
#include "app/profile/card_hashtags.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/strings.h"
#include "framework/QV_Utils/text_metrics.h"
#include "widgets/behaviours/chip_flow.h"

namespace tessavo {

card_hashtags::card_hashtags(Options options)
    : TagCard("card_hashtags", {options.width, options.height}), options_(std::move(options)) {
    createContent();
}

void card_hashtags::update(std::vector<std::string> tags) {
    options_.tags = std::move(tags);
    createContent();
}

void card_hashtags::createContent() {
    constexpr double kInset = 10 + kChipGap;
    const double top = startContent(options_.title, options_.subtitle) + kChipGap;
    ChipFlow flow({.left = -cardWidth() / 2 + kInset,
                   .right = cardWidth() / 2 - kChipGap,
                   .y = top + kChipHeight / 2,
                   .gap = kChipGap,
                   .rowPitch = kRowPitch});
    for (const std::string& tag : options_.tags) {
        const std::string name = shortenedTag(tag);
        // The measured text plus 10 on either side, capped at the card's width less both insets. A
        // name that hits the cap gets a font size worked out for the narrower chip below.
        const double width = std::min(get_text_width(name, 22, FONT_BOLD) + 20, cardWidth() - 2 * kInset);
        const int rows = flow.rows();
        const Point center = flow.place(width);
        // The flow has already moved to the new row here, so a refused row must end the loop
        // before anything is drawn for this tag.
        if (flow.rows() > rows && !countRow()) break;

        auto& chip = add<Group>();
        chip.add<Rect>({width, kChipHeight, kChipHeight / 2}).fill(highlightColor(setup.COLOR_PRIMARY));
        const double fontSize =
            calculate_fontsize({.text = name, .font = FONT_BOLD, .fontSize = 18, .width = width - 20});
        chip.add<Text>({.text = name, .font = FONT_BOLD, .fontSize = fontSize, .color = setup.COLOR_TEXT});
        copyOnTap(chip.setPosition(center), tag);
    }
    addBackground(10);
}

}  // namespace tessavo
