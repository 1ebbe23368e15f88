/*
 * Keeps a player's login, scores and achievements in memory. Each change is made at once, while
 * the listener hears of it in a later loop event tied to `owner`; ending the owner silences the
 * listener but does not undo the change.
 */
#include "platform/outside/game_client.h"

#include <algorithm>

#include "platform/device/log.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

void answer(const Lifetime& owner, GameClient::Listener listener, GameEvent::Phase phase) {
    loop().after(owner, 0ms, [listener = std::move(listener), phase] { listener({phase}); });
}

}  // namespace

const char* phaseName(GameEvent::Phase phase) {
    switch (phase) {
        case GameEvent::Phase::Done: return "done";
        case GameEvent::Phase::ShowSignIn: return "showSignIn";
        case GameEvent::Phase::LoggedIn: return "logged in";
        // Shares the return below, which also covers a value outside the enum.
        case GameEvent::Phase::Failed: break;
    }
    return "failed";
}

void LocalGameClient::login(const Lifetime& owner, Listener listener) {
    connected_ = true;
    answer(owner, std::move(listener), GameEvent::Phase::LoggedIn);
}

void LocalGameClient::submitScore(const Lifetime& owner, const std::string& leaderboard, std::int64_t score,
                                  Listener listener) {
    // Inserts only for a new leaderboard and otherwise yields the stored best: after 50, a score
    // of 30 leaves 50 and 80 raises it. A first score is kept even if negative.
    std::int64_t& best = bestScores_.try_emplace(leaderboard, score).first->second;
    best = std::max(best, score);
    // Done is also the answer to a score that beats nothing.
    answer(owner, std::move(listener), GameEvent::Phase::Done);
}

void LocalGameClient::unlock(const Lifetime& owner, const Achievement& achievement, Listener listener) {
    unlocked_.insert(achievement.identifier);
    answer(owner, std::move(listener), GameEvent::Phase::Done);
}

void LocalGameClient::show(GameScreen screen) {
    if (screen == GameScreen::Leaderboards) {
        for (const auto& [name, score] : bestScores_) logLine("Leaderboard " + name + ": " + std::to_string(score));
    } else {
        for (const std::string& identifier : unlocked_) logLine("Achievement " + identifier);
    }
}

}  // namespace tessavo
