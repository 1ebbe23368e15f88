/*
 * Turns names into repeatable numbers. The constructor hashes its arguments into `state_`, and
 * `next` steps that state and scrambles it. `drift` only reads the state, so throws made before it
 * change its curve, but calling it changes no later throw.
 */
#include "sample/world/dice.h"

#include <cmath>

namespace tessavo::sample {
namespace {

// FNV-1a.
std::uint64_t hashed(std::string_view text, std::uint64_t hash = 0xCBF29CE484222325) {
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

// The output function of SplitMix64.
std::uint64_t scrambled(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and below
// 1.
double fractionOf(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

double eased(double share) {
    return share * share * (3 - 2 * share);
}

}  // namespace

// Scrambling between the two hashes keeps the boundary between the texts: `ab` with `c` is not
// hashed like `a` with `bc`.
Dice::Dice(std::string_view subject, std::string_view aspect, std::int64_t round)
    : state_(scrambled(hashed(aspect, scrambled(hashed(subject))) + static_cast<std::uint64_t>(round))) {}

std::uint64_t Dice::next() {
    return scrambled(state_ += 0x9E3779B97F4A7C15);
}

double Dice::between(double low, double high) {
    return low + (high - low) * fractionOf(next());
}

// At 2.5, the curve is halfway between the values drawn for 2 and 3.
double Dice::drift(double position) const {
    const double turn = std::floor(position);
    const std::uint64_t key = state_ + static_cast<std::uint64_t>(static_cast<std::int64_t>(turn));
    const double from = fractionOf(scrambled(key));
    const double to = fractionOf(scrambled(key + 1));
    return 2 * (from + (to - from) * eased(position - turn)) - 1;
}

double wave(double position) {
    return 2 * eased(std::abs(2 * (position - std::floor(position)) - 1)) - 1;
}

}  // namespace tessavo::sample
