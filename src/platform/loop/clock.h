#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace tessavo {

using namespace std::chrono_literals;  // NOLINT(google-global-names-in-headers): timings read best as `300ms`.
using Millis = std::chrono::milliseconds;

// The time that the calling thread has been at work, which leaves out the times that it waits.
inline std::chrono::nanoseconds threadWorkTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Where the loop gets its time from.
class Clock {
public:
    virtual ~Clock() = default;

    // Time since the clock was made; it never runs backwards.
    [[nodiscard]] virtual Millis elapsed() const = 0;
    // Seconds since 1970.
    [[nodiscard]] virtual std::int64_t epochSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] Millis elapsed() const override {
        return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start_);
    }
    [[nodiscard]] std::int64_t epochSeconds() const override {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t epochAtStart) : epochAtStart_(epochAtStart) {}

    [[nodiscard]] Millis elapsed() const override { return elapsed_; }
    [[nodiscard]] std::int64_t epochSeconds() const override { return epochAtStart_ + elapsed_ / 1s; }

    void setElapsed(Millis elapsed) { elapsed_ = elapsed; }

private:
    std::int64_t epochAtStart_;
    Millis elapsed_{};
};

}  // namespace tessavo
