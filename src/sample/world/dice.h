#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace tessavo::sample {

// A moment or a span in whole seconds; moments count from the epoch.
using Seconds = std::int64_t;

inline constexpr Seconds kHour = 3600;
inline constexpr Seconds kDay = 24 * kHour;
inline constexpr Seconds kWeek = 7 * kDay;

// Chance that repeats: the same subject gives the same throws on every machine, which the standard library's hashes and
// distributions do not promise. Throw once per statement, since the order in which arguments are evaluated is open.
class Dice {
public:
    explicit Dice(std::string_view subject, std::string_view aspect = {}, std::int64_t round = 0);

    std::uint64_t next();
    // From `low` up to, but not including, `high`.
    double between(double low, double high);
    std::size_t below(std::size_t limit) { return next() % limit; }

    const auto& pick(const auto& items) { return items[below(std::size(items))]; }

    void shuffle(auto& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

    // A smooth random curve between -1 and 1 that takes a new turn at every whole `position`. Its slope stays below 3.
    [[nodiscard]] double drift(double position) const;

private:
    std::uint64_t state_;
};

// A smooth wave between -1 and 1 with its crests at every whole `position`. Its slope stays below 6.
double wave(double position);

}  // namespace tessavo::sample
