#pragma once

#include <vector>

#include "app/search/daily_game.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

class GameChip;

// The daily game on the search tab: four hashtags, of which the user guesses the one with the most posts. All that it
// knows is in the save record, so a card that is made again shows the same question in the same state.
class card_help_game : public PopInObject {
public:
    struct Options {
        double width = 80;
        double height = 150;
    };

    explicit card_help_game(Options options);

    // Skips to the set's next question.
    void newGame();

private:
    void addSkipButton();
    void loadGame();
    void requestSet();
    void showHeading(std::string_view titleKey, std::string_view subtitleKey);
    void showQuestion();
    void showMessage(const std::string& message);
    void addChips();
    void play(std::size_t place);
    void showOutcome();
    // Removes the last drawing and shows what goes with a question, or with a message.
    void cleanContent(bool forQuestion);

    DailyGame game_ = DailyGame::load();
    Node& panel_;
    Group& heading_ = add<Group>();
    Group& skipButton_ = add<Group>();
    Node& gamepad_;
    Group& content_ = add<Group>();
    std::vector<Handle<GameChip>> chips_;
};

}  // namespace tessavo
