#include "app/search/game_chip.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/number_format.h"
#include "framework/QV_Utils/strings.h"
#include "framework/QV_Utils/text_metrics.h"

namespace tessavo {
namespace {

constexpr double kFontSize = 22;
constexpr double kRoomForCount = 120;

QV_FancyButton::Options pillFor(const GameChip::Options& chip) {
    std::string name = shortenedTag(chip.option.id);
    const double width = std::min(get_text_width(name, 24, FONT_BOLD) + 10,
                                  std::max(0.0, chip.maxWidth - kRoomForCount - GameChip::kHeight));
    return {.text = std::move(name),
            .width = width,
            .height = GameChip::kHeight,
            .font = FONT_BOLD,
            .fontSize = kFontSize,
            .textColor = Setup::COLOR_BUTTON_OUTLINE,
            .buttonColor = chip.color,
            .circleEdge = false,
            .style = Pill::Style::Rounded,
            .callBack = chip.onChoose};
}

}  // namespace

GameChip::GameChip(Options options) : options_(std::move(options)), pill_(add<QV_FancyButton>(pillFor(options_))) {
    // The button takes presses only on its middle, which is half of a short name's pill.
    onTap(options_.onChoose);
}

void GameChip::markChosen() {
    pill_.set_fill(Setup::COLOR_BUTTON_OUTLINE, darkenColor(options_.color).color);
    pill_.setText(pill_.getText() + "✔");
}

void GameChip::reveal(Point place, bool starred) {
    pill_.active(false);
    onTap({});
    to({.x = place.x + pillWidth_ / 2,
        .y = place.y,
        .time = 400ms,
        .easing = Easing::OutBack,
        .onComplete = [this, starred] { showCount(starred); }});
}

void GameChip::showCount(bool starred) {
    double edge = pillWidth_ / 2;
    if (starred) {
        // At the top right corner, on the round end: over the middle, it would hide the end of the name and the check.
        // It rises no more than the 10 that the first in rank leaves under the text above it.
        auto& star = add<Image>({"app_source_folder/images/daily_star.png", 47, 45});
        edge = star.setTop(-kHeight / 2 - 10).setLeft(middleWidth() / 2).right() - 5;
    }
    const auto count = pretty_number(static_cast<double>(options_.option.result_count), NumberKind::K, 2);
    add<Text>({.text = count, .font = FONT, .fontSize = kFontSize, .color = setup.COLOR_TEXT}).setLeft(edge + 10);
}

}  // namespace tessavo
