#include <map>

#include "framework/QV_Utils/strings.h"
#include "walk/tour.h"

namespace tessavo {
namespace {

const std::map<std::string, Screen> kShapes{
    {"small", {{640, 960}}},
    {"window", {{468, 936}}},
    {"tall", kTallScreen},
    {"tablet", {{768, 1024}}},
};

// Each is a shape and a language. A few are enough for every change, since another test holds all the languages to the
// keys of English; scripts/walk asks for more.
std::vector<std::string> outings() {
    const char* asked = std::getenv("TESSAVO_OUTINGS");  // NOLINT(concurrency-mt-unsafe)
    return string_split(asked ? asked : "window_en small_de tall_ar tablet_ja", " ");
}

class Walk : public testing::TestWithParam<std::string> {};

// The driver fails on a control that is not there, and on a missing text or picture.
TEST_P(Walk, ReachesEveryScreen) {
    const auto words = string_split(GetParam(), "_");
    ASSERT_TRUE(words.size() == 2 && kShapes.contains(words[0])) << GetParam() << " is not a shape and a language.";
    AppDriver app({.screen = kShapes.at(words[0]), .language = words[1]});
    Tour(app, words[0] + "-" + words[1]).walk();
}

INSTANTIATE_TEST_SUITE_P(Outings, Walk, testing::ValuesIn(outings()), [](const auto& outing) { return outing.param; });

}  // namespace
}  // namespace tessavo
