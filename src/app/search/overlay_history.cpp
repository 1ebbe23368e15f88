/*
 * Shows recent searches as tappable chips in two rows under a title. The overlay's constructor
 * builds the title and the scroll area, then fills the area through update_content(), which can be
 * called again with a newer list. Each chip sizes itself from its text, and the next chip in its
 * row is placed from its right edge.
 */
#include "app/search/overlay_history.h"

#include <array>

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/strings.h"
#include "widgets/behaviours/press.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kMargin = 20;
constexpr double kChipPadding = 10;
// The label sits a little below the pill's middle.
constexpr double kLabelDrop = 3;
// Chips 45 high fill 10.5 to 55.5 and 65.5 to 110.5, which fits the chip area's 120. The number of
// entries here is also the number of rows.
constexpr std::array<double, 2> kRowCenters{33, 88};

}  // namespace

card_history::card_history(const Options& options) : PopInObject("card_history") {
    auto& label = add<QV_Label>(
        {.text = shortenedTag(options.username), .font = FONT, .fontSize = 22, .color = setup.COLOR_TEXT});
    // The label comes first because the pill takes its width from it: a text 100 wide gets a pill
    // of 120. Being added later, the pill would cover the text without toBack().
    auto& pill = add<Rect>({label.width() + 2 * kChipPadding, options.height, 25});
    pill.fill(highlightColor(setup.COLOR_PRIMARY)).toBack();
    label.setY(pill.y() + kLabelDrop);
    // The options are copied into the callback, as the parameter is only a reference and a press
    // comes after the constructor has ended.
    onPress(pill, [options] { options.callBack(options.username); }, {.shrinks = *this});
}

overlay_history::overlay_history(Options options)
    : PopInObject("overlay_history"), callBack_(std::move(options.callBack)) {
    auto& background = add<Rect>({options.width, options.height}).fill(setup.COLOR_PRIMARY).swallowInput();
    auto& title = add<QV_Label>({.text = QVG.translate("recent"),
                                 .font = FONT_TITLE,
                                 .fontSize = 30,
                                 .text_width = options.width - 2 * kMargin,
                                 .color = setup.COLOR_TEXT});
    title.setLeft(background.left() + kMargin).setTop(background.top() + kMargin);
    chipArea_ = add<ScrollView>(
        {.width = options.width, .height = 120, .direction = ScrollView::Direction::Horizontal, .paddingAfter = 100});
    chipArea_->setBottom(background.bottom() - 15);
    // Comes last, since it uses both chipArea_ and callBack_.
    update_content(options.history);
}

void overlay_history::update_content(const std::vector<HistoryEntry>& history) {
    chipArea_->content().cleanChildren();
    std::array<double, kRowCenters.size()> rowEnds{};
    for (std::size_t i = 0; i < history.size(); ++i) {
        // Entries 0, 2, 4 go to the upper row and 1, 3, 5 to the lower one, so the order runs down
        // and then to the right.
        const std::size_t row = i % kRowCenters.size();
        auto& chip = chipArea_->content().add<card_history>(
            {.username = history[i].username, .height = 45, .callBack = callBack_});
        // Each row keeps its own end. If the first two chips are 100 and 150 wide, the rows end at
        // 120 and 170, and the third chip starts at 140 in the upper row.
        rowEnds.at(row) = chip.setLeft(rowEnds.at(row) + kMargin).setY(kRowCenters.at(row)).right();
        chip.show();
    }
    // The longer row sets the length; an empty history gives 0.
    chipArea_->setScrollLength(std::ranges::max(rowEnds));
}

}  // namespace tessavo
