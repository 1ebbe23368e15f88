#include "app/search/card_help_game.h"

#include "app/search/game_chip.h"
#include "client/api_connection/api_connection.h"
#include "widgets/behaviours/chip_flow.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

constexpr double kSkipSize = 100;
// The chips flow from one inset, and line up by rank at another.
constexpr double kChipInset = 30;
constexpr double kRankedInset = 40;
// From the subtitle to the middle of the first chips, and from there to the next.
constexpr double kFirstLineGap = 30;
constexpr double kLinePitch = 50;

// Deep enough to carry white text.
constexpr Color kPlaceColors[DailyGame::kQuestionSize] = {rgb(196, 72, 80), rgb(36, 138, 76), rgb(90, 90, 200),
                                                          rgb(168, 116, 16)};

}  // namespace

card_help_game::card_help_game(Options options)
    : PopInObject("card_help_game"),
      panel_(add<Rect>({options.width, options.height, 15}).fill(setup.COLOR_PRIMARY)),
      gamepad_(add<Image>({"app_source_folder/images/daily_gamepad.png", 131, 108})) {
    gamepad_.setRight(panel_.right() - 30).setBottom(panel_.bottom() - 20);
    showHeading("game_title", "game_subtitle");
    addSkipButton();
    loadGame();
}

void card_help_game::addSkipButton() {
    const Node& face = skipButton_.add<Rect>({kSkipSize, kSkipSize, 10}).fill(setup.COLOR_PRIMARY);
    skipButton_.add<Image>({"app_source_folder/images/daily_next.png", 49, 49}).setTop(face.top() + 12);
    auto& label = skipButton_.add<QV_Text>({.text = QVG.translate("game_skip_question"),
                                            .fontSize = 22,
                                            .width = kSkipSize,
                                            .height = 32,
                                            .color = setup.COLOR_TEXT});
    label.setBottom(face.bottom() - 5);
    skipButton_.setRight(panel_.right()).setTop(panel_.top()).onTap([this] { newGame(); });
}

void card_help_game::loadGame() {
    game_.save();
    if (game_.needsNewSet()) {
        requestSet();
    } else {
        showQuestion();
    }
}

void card_help_game::requestSet() {
    // The set is stored also when the card has gone by then.
    const auto onFinish = [card = Handle(*this)](const ApiReply<GameData>& reply) {
        if (!reply.data) {
            if (card) card->showMessage(reply.error ? reply.error->message : "");
            return;
        }
        DailyGame game;
        game.startSet(reply.data->options.value_or(GameOptions()));
        game.save();
        if (!card) return;
        card->game_ = std::move(game);
        card->showQuestion();
    };
    QVG.API->game(QVG.API->lifetime(), {.activity_indicator = false, .onFinish = onFinish});
}

void card_help_game::newGame() {
    game_.skip();
    game_.save();
    showQuestion();
}

void card_help_game::showHeading(std::string_view titleKey, std::string_view subtitleKey) {
    heading_.cleanChildren();
    const auto addLine = [this](std::string_view key, Font font, double fontSize, double top) {
        auto& line = heading_.add<QV_Text>({.text = QVG.translate(key),
                                            .font = font,
                                            .fontSize = fontSize,
                                            .width = panel_.width() - kSkipSize - 10,
                                            .align = QVG.left_align,
                                            .color = setup.COLOR_TEXT});
        return line.setLeft(panel_.left()).setTop(top).bottom();
    };
    addLine(subtitleKey, FONT, 22, addLine(titleKey, FONT_TITLE, 28, panel_.top() + 20) + 4);
}

void card_help_game::cleanContent(bool forQuestion) {
    content_.cleanChildren();
    chips_.clear();
    skipButton_.setVisible(forQuestion);
    gamepad_.setVisible(!forQuestion);
}

void card_help_game::showMessage(const std::string& message) {
    cleanContent(false);
    content_.add<QV_Text>({.text = message.empty() ? QVG.translate("game_already_played") : message,
                           .fontSize = 30,
                           .width = 0.85 * panel_.width(),
                           .height = 2 * std::max(gamepad_.top(), kLinePitch),
                           .align = Align::Left,
                           .color = setup.COLOR_TEXT});
    QVG.analytics.logEvent("finishedGame");
}

void card_help_game::showQuestion() {
    showHeading("game_title", "game_subtitle");
    if (game_.question().empty()) return showMessage("");
    cleanContent(true);
    addChips();
    if (game_.done()) showOutcome();
}

void card_help_game::addChips() {
    ChipFlow flow({.left = panel_.left() + kChipInset,
                   .right = panel_.left() + 0.9 * panel_.width() - 10,
                   .y = heading_.bottom() + kFirstLineGap + (setup.LANGUAGE == "arabic" ? 40 : 0),
                   .gap = 10,
                   .rowPitch = kLinePitch});
    for (const GameOption& option : game_.question()) {
        const std::size_t place = chips_.size();
        auto& chip = content_.add<GameChip>({.option = option,
                                             .color = kPlaceColors[place],
                                             .maxWidth = panel_.width() - kRankedInset,
                                             .onChoose = [this, place] { play(place); }});
        chip.setPosition(flow.place(chip.width(), chip.middleWidth()));
        chip.popIn();
        chips_.emplace_back(chip);
    }
}

void card_help_game::play(std::size_t place) {
    game_.play(place);
    game_.save();
    showOutcome();
    if (game_.won()) QVG.API->gameGuess(QVG.API->lifetime(), {.activity_indicator = false});
    QVG.analytics.logEvent("playhashtagsgame");
}

void card_help_game::showOutcome() {
    if (game_.won()) {
        showHeading("game_correct_title", "game_correct_subtitle");
    } else {
        showHeading("game_incorrect_title", "game_incorrect_subtitle");
    }
    const auto ranking = game_.ranking();
    Point rankedPlace{panel_.left() + kRankedInset, heading_.bottom() + kFirstLineGap};
    for (const std::size_t place : ranking) {
        if (game_.isChosen(place)) chips_[place]->markChosen();
        chips_[place]->reveal(rankedPlace, place == ranking.front());
        rankedPlace.y += kLinePitch;
    }
}

}  // namespace tessavo
