/*
 * Keeps a running height while a card is filled, so that its rows stop at the limit and its
 * background fits them. startContent clears the card and sets that height, countRow adds a row to
 * it, and addBackground reads the result, so they must run in that order.
 */
#include "app/profile/tag_card.h"

#include "platform/device/native.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/popups/QV_Message.h"

namespace tessavo {

double TagCard::startContent(const std::string& title, const std::string& description) {
    constexpr double kMargin = 20;
    cleanChildren();
    const auto addLine = [this](const std::string& text, Font font, double fontSize, double top) {
        const double room = cardWidth() - 2 * kMargin;
        auto& line = add<QV_Label>({.text = text,
                                    .font = font,
                                    .fontSize = fontSize,
                                    .width = room,
                                    .text_width = room,
                                    .align = QVG.left_align,
                                    .color = setup.COLOR_TEXT});
        return line.setTop(top).bottom();
    };
    const double bottom = addLine(description, FONT_LIGHT, 22, addLine(title, FONT_TITLE, 28, 10));
    runningHeight_ = bottom + kChipHeight + 2 * kChipGap;
    return bottom;
}

// The height grows even when the answer is false, and addBackground relies on that. With a limit
// of 290 and a heading down to 100 it starts at 156 and goes to 204, 252 and 300; the third answer
// is false, and the background gets 300 - 48 + 15 = 267.
bool TagCard::countRow() {
    runningHeight_ += kRowPitch;
    return runningHeight_ <= size_.height - kChipGap;
}

void TagCard::addBackground(double extraHeight) {
    // The row that went over the limit gives its room back, but for a margin.
    const double height = runningHeight_ > size_.height ? runningHeight_ - kRowPitch + 15 : runningHeight_;
    add<Rect>({cardWidth(), height + extraHeight, 15}).fill(setup.COLOR_PRIMARY).setTop(0).toBack();
}

void TagCard::copyOnTap(Node& chip, const std::string& tag) {
    chip.onTap([tag] {
        showToast(QVG.translate("copied_tag"));
        native().setClipboard(tag);
    });
}

}  // namespace tessavo
