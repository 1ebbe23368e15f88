#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

namespace tessavo::stress {

// Choices that follow from a seed alone. The standard's distributions would differ from library to library.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}

    std::size_t below(std::size_t limit) { return engine_() % limit; }
    int between(int lowest, int highest) { return lowest + static_cast<int>(below(highest - lowest + 1)); }
    bool percent(int share) { return between(1, 100) <= share; }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937_64 engine_;
};

// The number in an environment variable, by which scripts/stress makes a long run of a short one.
inline int knob(const char* name, int whenUnset) {
    const char* text = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : whenUnset;
}

}  // namespace tessavo::stress
