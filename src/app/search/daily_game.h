#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/records/game.h"

namespace tessavo {

// The rules and the state of the guess-the-biggest-hashtag game, as the save key `game` holds them. A question is four
// options of the set in a row; their places in it count from 0.
class DailyGame {
public:
    static constexpr std::size_t kQuestionSize = 4;

    // The stored game, with whatever is damaged in it repaired.
    static DailyGame load();
    void save() const;

    // Empty when the set is used up.
    [[nodiscard]] std::span<const GameOption> question() const;
    // The question's places, the option with the most posts first.
    [[nodiscard]] std::vector<std::size_t> ranking() const;
    [[nodiscard]] bool done() const { return done_; }
    [[nodiscard]] bool won() const { return won_; }
    [[nodiscard]] bool isChosen(std::size_t place) const { return done_ && choice_ == keyOf(place); }

    // Whether the set is used up or from another day of the year.
    [[nodiscard]] bool needsNewSet() const;

    // The options in the order of their positions.
    void startSet(const GameOptions& options);
    void skip() { startQuestion(setIndex_ + std::int64_t{kQuestionSize}); }
    // Any option with the largest count wins.
    void play(std::size_t place);

private:
    [[nodiscard]] std::int64_t keyOf(std::size_t place) const { return setIndex_ + static_cast<std::int64_t>(place); }
    void startQuestion(std::int64_t setIndex);

    std::vector<GameOption> all_;
    // These two are keys of the stored set, which count from 1.
    std::int64_t setIndex_ = 1;
    std::optional<std::int64_t> choice_;
    std::int64_t timestamp_ = 0;
    bool done_ = false;
    bool won_ = false;
};

}  // namespace tessavo
