/*
 * Pins the built-in theme catalogue by value: which elements make up a pack and in what order, how
 * many '#' its caption prefix holds, and how payload lines are kept apart. An edit to the
 * catalogue data has to be matched here.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "app/themes/THEMES.h"
#include "base/utf8.h"

namespace tessavo {
namespace {

TEST(Catalogue, PacksHoldTheElementsThatTheyNameAndTheirTagsCount) {
    std::vector<std::string> packs;
    for (const auto& pack : THEMES::PACKS()) {
        std::string summary = pack.unique_key + ":";
        for (const auto& element : pack.elements) summary += " " + element.unique_key;
        packs.push_back(summary + " #" + std::to_string(std::ranges::count(captionPrefix(pack.elements), '#')));
    }
    EXPECT_THAT(packs, testing::ElementsAre("th1: el22 el9 el17 #1", "th2: el4 el22 el20 el10 #1", "th3: el3 el22 #1",
                                            "th4: el5 el10 el19 #0", "th5: el21 el12 el16 #1", "th6: el7 el20 el10 #0",
                                            "th7: el8 el9 #0"));
}

TEST(Catalogue, PayloadsKeepTheirLinesApartWithBlanksThatTheSitesKeep) {
    const std::string gap = "\n" + utf8::encode(std::u32string(9, U'\u2800')) + "\n";
    // Elements are picked by index, so reordering ELEMENTS() breaks these checks even if no
    // payload changes.
    EXPECT_EQ(THEMES::ELEMENTS()[8].payload, gap + "\n•\n•\n•\n•\n•\n" + gap);
    EXPECT_EQ(utf8::length(THEMES::ELEMENTS()[9].payload), 51U);
    EXPECT_THAT(THEMES::ELEMENTS()[20].payload, testing::EndsWith(gap + "#itisquessel"));
}

}  // namespace
}  // namespace tessavo
