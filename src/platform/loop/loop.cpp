#include "platform/loop/loop.h"

#include <algorithm>

namespace tessavo {

Loop::Loop(const Clock& clock, int framesPerSecond) : clock_(clock), frameInterval_(1000ms / framesPerSecond) {}

Loop::~Loop() {
    onScheduleChanged = {};
    lifetime_.end();
    while (!timers_.empty()) timers_.begin()->second.lifetime.end();
    freeClosed();
}

Lifetime Loop::after(const Lifetime& owner, Millis delay, std::function<void()> action) {
    Lifetime lifetime = owner.child();
    const Place place{now() + std::max(delay, 0ms), timersStarted_++};
    timers_.emplace(place, Timer{lifetime, std::move(action)});
    lifetime.onEnd([this, place] {
        // Taken out first, because what the action has captured may cancel other timers as it goes.
        const auto timer = timers_.extract(place);
        onScheduleChanged();
    });
    onScheduleChanged();
    return lifetime;
}

Lifetime Loop::every(const Lifetime& owner, Millis interval, std::function<void()> action) {
    Lifetime series = owner.child();
    interval = std::max(interval, 1ms);
    repeat(series, interval, now() + interval, std::make_shared<std::function<void()>>(std::move(action)));
    return series;
}

void Loop::repeat(const Lifetime& series, Millis interval, Millis due, std::shared_ptr<std::function<void()>> action) {
    after(series, due - now(), [this, series, interval, due, action = std::move(action)] {
        // The beat is kept, but ticks that a stall has swallowed are not made up for.
        repeat(series, interval, due + interval > now() ? due + interval : now() + interval, action);
        (*action)();
    });
}

Lifetime Loop::everyFrame(const Lifetime& owner, std::function<void()> action) {
    if (!frameTimer_.alive()) frameTimer_ = every(lifetime_, frameInterval_, [this] { runFrame(); });
    return frame_.listen(owner, std::move(action));
}

void Loop::runFrame() {
    frame_.dispatch();
    if (frame_.listenerCount() == 0) frameTimer_.end();
}

void Loop::dispatch(const std::function<void()>& event) {
    ++eventDepth_;
    event();
    if (eventDepth_ == 1) freeClosed();
    --eventDepth_;
}

void Loop::freeLater(std::shared_ptr<void> object) {
    closed_.push_back(std::move(object));
}

void Loop::freeClosed() {
    while (!closed_.empty()) std::exchange(closed_, {}).clear();
}

std::optional<Millis> Loop::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

void Loop::runDue() {
    // Timers that start during this round wait for the next one, so input and painting get their turn.
    const Place limit{now(), timersStarted_};
    while (!timers_.empty() && timers_.begin()->first < limit) {
        const Timer timer = std::move(timers_.begin()->second);
        timer.lifetime.end();
        dispatch(timer.action);
    }
}

}  // namespace tessavo
