#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "base/current.h"
#include "base/lifetime.h"
#include "base/signal.h"
#include "platform/loop/clock.h"

namespace tessavo {

// The app's one thread: timers, frames and the deferred freeing of what was closed. It never waits by itself. The
// window, or a test, asks `nextDue()` and calls `runDue()` when that time has come, so an idle app does not wake.
class Loop : public Current<Loop> {
public:
    explicit Loop(const Clock& clock, int framesPerSecond = 30);
    ~Loop();

    [[nodiscard]] Millis now() const { return clock_.elapsed(); }
    [[nodiscard]] std::int64_t epochSeconds() const { return clock_.epochSeconds(); }

    // Each of these runs until `owner`, or the lifetime that it answers, ends.
    Lifetime after(const Lifetime& owner, Millis delay, std::function<void()> action);
    Lifetime every(const Lifetime& owner, Millis interval, std::function<void()> action);
    // Frames tick only while someone listens: end the answer as soon as nothing moves any more.
    Lifetime everyFrame(const Lifetime& owner, std::function<void()> action);

    // Every event from outside (input, a reply, a system event) enters the app through here. What it has handed to
    // `freeLater` is freed when it has returned.
    void dispatch(const std::function<void()>& event);
    void freeLater(std::shared_ptr<void> object);

    [[nodiscard]] std::optional<Millis> nextDue() const;
    void runDue();
    [[nodiscard]] std::size_t timerCount() const { return timers_.size(); }

    // Called when `nextDue()` may have changed.
    Callback<> onScheduleChanged;

private:
    struct Timer {
        Lifetime lifetime;
        std::function<void()> action;
    };
    // The due time, then the order of starting.
    using Place = std::pair<Millis, std::uint64_t>;

    void repeat(const Lifetime& series, Millis interval, Millis due, std::shared_ptr<std::function<void()>> action);
    void runFrame();
    void freeClosed();

    const Clock& clock_;
    Millis frameInterval_;
    std::map<Place, Timer> timers_;
    std::uint64_t timersStarted_ = 0;
    Signal<> frame_;
    Lifetime frameTimer_;
    std::vector<std::shared_ptr<void>> closed_;
    int eventDepth_ = 0;
    OwnedLifetime lifetime_;
};

inline Loop& loop() {
    return Loop::current();
}

}  // namespace tessavo
