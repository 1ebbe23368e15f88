#pragma once

#include "platform/outside/game_client.h"

namespace tessavo {

// Signs the player in to the store's game services, now and at every start, and reports scores and achievements. In a
// store without such services it says so once, and then does nothing.
class QV_GameServices {
public:
    explicit QV_GameServices(GameClient& client);

    [[nodiscard]] bool supported() const { return supported_; }
    [[nodiscard]] bool loggedIn() const { return loggedIn_; }
    [[nodiscard]] bool isConnected() const { return supported_ && client_.isConnected(); }

    // Before the sign-in, a report is dropped and its callback is never called.
    void reportScore(std::int64_t score, const std::string& category, GameClient::Listener callback = {});
    void reportAchievement(const std::string& identifier, GameClient::Listener callback = {});

    void show(GameScreen screen);
    void showLeaderboards() { show(GameScreen::Leaderboards); }
    void showAchievments() { show(GameScreen::Achievements); }

private:
    void signIn();
    void onSignInEvent(const GameEvent& event);

    GameClient& client_;
    bool supported_;
    bool loggedIn_ = false;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
