#include "app/results/caption.h"

#include <gmock/gmock.h>

namespace tessavo {
namespace {

using Tags = std::vector<std::string>;
using enum LayoutType;

std::string blanks(int count) {
    std::string text;
    while (count-- > 0) text += "\u2800";
    return text;
}

const std::string kPyramidTip = "\n" + blanks(9) + "\n" + blanks(17) + "\U0001F441\n";

TEST(Caption, EachLayoutIsExactToTheCodePoint) {
    const Tags tags{"#beach", "#go", "#travel", "#sky"};
    const std::pair<LayoutType, std::string> cases[] = {
        {None, "#beach #go #travel #sky"},
        {Dot, "#beach • #go • #travel • #sky"},
        {Bolt, "#beach ⌁ #go ⌁ #travel ⌁ #sky"},
        {Bar, "#beach | #go | #travel | #sky"},
        {Yingyang, "#beach ࿊ #go ࿊ #travel ࿊ #sky"},
        {Sing, "#beach ࿂ #go ࿂ #travel ࿂ #sky"},
        {Wave, "#beach ↭ #go ↭ #travel ↭ #sky"},
        {Stack, "#beach\n#go\n#travel\n#sky"},
        {Mountain, "#go\n#sky\n#beach\n#travel"},
        {Pyramid,
         kPyramidTip + blanks(16) + "#go\n" + blanks(16) + "#sky\n" + blanks(15) + "#beach\n" + blanks(14) + "#travel"},
    };
    for (const auto& [layout, text] : cases) {
        EXPECT_EQ(buildCaption("", tags, layout, 10), (Caption{text, 0, 4})) << text;
        EXPECT_EQ(buildCaption("Hi #me", tags, layout, 10), (Caption{"Hi #me" + text, 1, 4})) << text;
        EXPECT_EQ(buildCaption("Hi", {}, layout, 10), (Caption{"Hi", 0, 0})) << text;
        EXPECT_EQ(buildCaption("#a#b#c", tags, layout, 2), (Caption{"#a#b#c", 3, 0})) << text;
    }
}

TEST(Caption, TheThemesTagsComeOffTheLimit) {
    const Tags tags{"#beach", "#go", "#travel", "#sky"};
    EXPECT_EQ(buildCaption("#a #b\n", tags, None, 4), (Caption{"#a #b\n#beach #go", 2, 2}));
    EXPECT_EQ(buildCaption("#a #b\n", tags, Mountain, 4), (Caption{"#a #b\n#go\n#sky", 2, 2}));
}

TEST(Caption, ShapesJoinTagsOnceNoneIsLongEnough) {
    const Tags tags{"#aa", "#bb", "#longerone", "#cc", "#dd", "#ee", "#ff"};
    EXPECT_EQ(buildCaption("", tags, Mountain, 30).text, "#aa\n#longerone\n#ff#bb#cc#dd\n#ee");
    EXPECT_EQ(buildCaption("", tags, Mountain, 4), (Caption{"#aa\n#longerone\n#ff#bb", 0, 4}));
}

TEST(Caption, ShapesCountCodePointsAndLeaveLongRowsUnpadded) {
    const std::string wide = "#" + std::string(39, 'w');
    EXPECT_EQ(buildCaption("", Tags{wide, "#abcd", "#猫🐈"}, Pyramid, 10).text,
              kPyramidTip + blanks(16) + "#猫🐈\n" + blanks(15) + "#abcd\n" + wide);
}

TEST(Caption, EmptyAndRepeatedTagsEachKeepTheirPlace) {
    const Tags tags{"#a", "", "#a", ""};
    EXPECT_THAT(shapeRows("", tags, 30), testing::ElementsAre(ShapeRow{1}, ShapeRow{0}, ShapeRow{2, 3}));
}

}  // namespace
}  // namespace tessavo
