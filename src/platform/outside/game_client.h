#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/callback.h"
#include "base/json.h"
#include "base/lifetime.h"

namespace tessavo {

struct GameEvent {
    enum class Phase { Done, Failed, ShowSignIn, LoggedIn };

    Phase phase = Phase::Done;
    JsonValue data;  // The service's own payload, if it has one.
};

// "done", "logged in", ...
const char* phaseName(GameEvent::Phase phase);

enum class GameScreen { Leaderboards, Achievements };

// The client of a store's game services. A listener is called later, and only while `owner` lives.
class GameClient {
public:
    using Listener = Callback<const GameEvent&>;
    struct Achievement {
        std::string identifier;
        int percentComplete = 100;
        bool showsCompletionBanner = false;
    };

    virtual ~GameClient() = default;

    // Apple's service signs the player in by itself; Google's waits for `login`.
    virtual void initialize(const Lifetime& owner, Listener listener) = 0;
    virtual void login(const Lifetime& owner, Listener listener) = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;

    virtual void submitScore(const Lifetime& owner, const std::string& leaderboard, std::int64_t score,
                             Listener listener) = 0;
    virtual void unlock(const Lifetime& owner, const Achievement& achievement, Listener listener) = 0;
    virtual void show(GameScreen screen) = 0;
};

// One player who is always let in, with scores and achievements in memory. Its screens are lines on the console.
class LocalGameClient final : public GameClient {
public:
    void initialize(const Lifetime& owner, Listener listener) override { login(owner, std::move(listener)); }
    void login(const Lifetime& owner, Listener listener) override;
    [[nodiscard]] bool isConnected() const override { return connected_; }

    void submitScore(const Lifetime& owner, const std::string& leaderboard, std::int64_t score,
                     Listener listener) override;
    void unlock(const Lifetime& owner, const Achievement& achievement, Listener listener) override;
    void show(GameScreen screen) override;

private:
    bool connected_ = false;
    std::map<std::string, std::int64_t> bestScores_;
    std::set<std::string> unlocked_;
};

}  // namespace tessavo
