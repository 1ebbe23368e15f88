/*
 * Plays the monkey from consecutive seeds, stopping at the first run that fails, then checks that
 * one seed, played twice, leaves the same fingerprint.
 */
#include "stress/tools/monkey.h"

#include <iostream>

#include <fmt/format.h>

namespace tessavo::stress {
namespace {

TEST(Monkey, BreaksNothing) {
    const int firstSeed = knob("TESSAVO_SEED", 1);
    const int events = knob("TESSAVO_EVENTS", 400);
    for (int seed = firstSeed; seed < firstSeed + knob("TESSAVO_SEEDS", 3); ++seed) {
        // Up front, because a sanitizer ends the process without unwinding.
        std::cerr << "TESSAVO_SEED=" << seed << '\n';
        Monkey monkey(seed);
        ASSERT_TRUE(monkey.run(events));
        std::cerr << fmt::format("survived {} events\nreached {}\n", events, fmt::join(monkey.reached(), " "));
    }
}

TEST(Monkey, DoesTheSameForTheSameSeed) {
    const auto fingerprint = [] {
        Monkey monkey(knob("TESSAVO_SEED", 4));
        EXPECT_TRUE(monkey.run(knob("TESSAVO_EVENTS", 150)));
        return monkey.fingerprint();
    };
    // Each call builds a new Monkey in the same process, so state that the first run leaves behind
    // can make the second one differ.
    EXPECT_EQ(fingerprint(), fingerprint());
}

}  // namespace
}  // namespace tessavo::stress
