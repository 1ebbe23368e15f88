/*
 * Keeps the state of the hashtag game and moves it between memory and the save record. load()
 * rebuilds a game from the record, startSet() and skip() begin a question, and play() settles it.
 * These change the object alone, so a caller must call save() for a change to last. Places in a
 * question count from 0, while setIndex_ and choice_ are keys of the whole set and count from 1.
 */
#include "app/search/daily_game.h"

#include <algorithm>
#include <numeric>

#include "client/records/writing.h"
#include "framework/QV_Globals.h"
#include "platform/device/local_time.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr std::string_view kGameKey = "game";

// Drops the stored positions and keeps only their order: options at 2, 5 and 9 get the indexes 0,
// 1 and 2, and save() then numbers them 1, 2 and 3.
std::vector<GameOption> inOrder(const GameOptions& options) {
    std::vector<GameOption> all;
    for (const auto& [position, option] : options) all.push_back(option);
    return all;
}

}  // namespace

DailyGame DailyGame::load() {
    const JsonView stored = QVG.saveFile[kGameKey];
    DailyGame game;
    // Also resets the index, choice, time and result, so each early return below leaves a game at
    // its first question, not yet played.
    game.startSet(readGameOptions(stored["all"]));
    if (!stored.isObject()) return game;

    // Without a time, the set counts as another day's.
    game.timestamp_ = stored["timestamp"].integer().value_or(0);
    const auto setIndex = stored["setIndex"].integer();
    // question() subtracts 1 from the index and makes it unsigned, so an index below 1 must not
    // get through. Such a set starts again at its first question but keeps its stored time.
    if (game.all_.empty() || setIndex.value_or(0) < 1) return game;

    game.setIndex_ = *setIndex;
    game.done_ = stored["done"].flag().value_or(false);
    game.won_ = stored["won"].flag().value_or(false);
    if (const auto choice = stored["choice"].numeric()) game.choice_ = toInteger(*choice);
    return game;
}

void DailyGame::save() const {
    GameOptions numbered;
    for (const GameOption& option : all_) numbered.emplace(std::ssize(numbered) + 1, option);

    Json& stored = QVG.saveFile.editObject(kGameKey);
    stored["done"] = done_;
    stored["won"] = won_;
    stored["timestamp"] = timestamp_;
    stored["setIndex"] = setIndex_;
    put(stored, "all", writeGameOptions(numbered));
    put(stored, "choice", choice_ ? std::optional(std::to_string(*choice_)) : std::nullopt);
}

// With setIndex_ at 5, first is 4 and the question is the options 4 to 7, which needs a set of at
// least 8. With fewer left than a whole question, the result is empty.
std::span<const GameOption> DailyGame::question() const {
    const auto first = static_cast<std::size_t>(setIndex_ - 1);
    if (first + kQuestionSize > all_.size()) return {};
    return std::span(all_).subspan(first, kQuestionSize);
}

// Sorts places, not options, and ties keep their order: counts of 50, 900, 900 and 10 give 1, 2,
// 0, 3.
std::vector<std::size_t> DailyGame::ranking() const {
    const auto options = question();
    std::vector<std::size_t> places(options.size());
    std::iota(places.begin(), places.end(), 0);
    std::ranges::stable_sort(places, std::greater(), [&](std::size_t place) { return options[place].result_count; });
    return places;
}

bool DailyGame::needsNewSet() const {
    return question().empty() || dayOfYear(timestamp_) != dayOfYear(loop().epochSeconds());
}

void DailyGame::startSet(const GameOptions& options) {
    all_ = inOrder(options);
    startQuestion(1);
}

// The time is that of the question's start, so skip() renews it too.
void DailyGame::startQuestion(std::int64_t setIndex) {
    setIndex_ = setIndex;
    choice_.reset();
    timestamp_ = loop().epochSeconds();
    done_ = won_ = false;
}

// Needs a question that is not empty and a place within it, as neither is checked here. With
// setIndex_ at 5, place 2 is stored as choice 7. The win is judged by count and not by rank, so
// both of two options tied at 900 win.
void DailyGame::play(std::size_t place) {
    const auto options = question();
    choice_ = keyOf(place);
    done_ = true;
    won_ = options[place].result_count == options[ranking().front()].result_count;
}

}  // namespace tessavo
