#pragma once

#include <string>

namespace tessavo {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
inline constexpr int kSecondsPerMonth = 30 * kSecondsPerDay;

struct Age {
    double value = 0;
    // A translation key, from "second" and "seconds" to "month" and "months".
    std::string unit;

    // The value and the translated unit, "3 hours", in the order in which the language reads.
    [[nodiscard]] std::string text() const;
};

enum class TimeKind {
    Stamp,  // Seconds since 1970, of which the age is taken.
    Span,
};

// The time in the largest unit that it reaches. A negative span counts as 0, and seconds are not rounded.
Age simpleTime(double seconds, TimeKind kind, int decimals = 0);

// In English: "now", "5 minutes", "2 days".
std::string get_simple_time_from_seconds(double seconds);

// In English, how long ago the lists were refreshed: "just now", "5 minutes ago". `stamp` counts only while the save
// record has no such time, and then becomes it.
std::string get_simple_time(double stamp);

}  // namespace tessavo
