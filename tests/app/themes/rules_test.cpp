/*
 * Checks the rules behind the theme screens without opening any screen: letter conversion for the
 * fancy fonts, the shortening of captions, the placing of dropped pills and the split of pill
 * keys. Most cases are tables of input and expected output, so a new edge case is a new row.
 */
#include <gmock/gmock.h>

#include "app/themes/builder/theme_slots.h"
#include "app/themes/fonts/unicode_translator.h"
#include "app/themes/preview/caption_collapse.h"
#include "base/utf8.h"

namespace tessavo {
namespace {

using namespace unicode_translator;

TEST(FancyFonts, ConvertLettersAndLeaveTheRest) {
    const struct {
        const char* font;
        const char* text;
        const char* converted;
    } cases[] = {
        {"Fancy Font", "abc CHIRZ", "𝔞𝔟𝔠 ℭℌℑℜℨ"},
        {"Fancy Bold", "#aZ é1!\n😀", "#𝖆𝖅 é1!\n😀"},
        {"Cursive", "aegoAB", "𝒶𝑒𝑔𝑜𝒜𝐵"},
        {"Flipped", "ab!", "!ԛɐ"},
        {"cursive", "no such font", "no such font"},
    };
    // Font names must match exactly: "cursive" is unknown and leaves the text as it is. Flipped
    // also reverses the order, so "ab!" starts with the mark.
    for (const auto& [font, text, converted] : cases) EXPECT_EQ(translate(text, getFontNumber(font)), converted);
}

TEST(FancyFonts, EveryLetterBecomesItsOwnAssignedCharacter) {
    for (const FancyFont& font : FONTS()) {
        const auto& [source, target] = font.translation;
        // Source and target are paired by position, so unequal lengths would shift letters or read
        // past the end below.
        ASSERT_EQ(source.size(), target.size()) << font.name;
        for (std::size_t i = 0; i < source.size(); ++i) {
            EXPECT_TRUE(utf8::isAssigned(target[i])) << font.name << i;
            EXPECT_EQ(translate(utf8::encode(source.substr(i, 1)), getFontNumber(font.name)),
                      utf8::encode(target.substr(i, 1)));
        }
    }
}

TEST(FancyFonts, OnlyWhatWasTypedIsConvertedAndTheCursorStaysBehindIt) {
    const struct {
        // Positions count UTF-16 units. In the first row two fancy letters take 4 units, so "c"
        // starts at 4 and its two-unit replacement puts the cursor at 6. In the third, ℭ takes a
        // single unit, so "C1" also ends at 6.
        InputEvent edit;
        const char* text;
        int cursor;
    } cases[] = {
        {{.text = "𝔞𝔟c", .startPosition = 4, .newCharacters = "c"}, "𝔞𝔟𝔠", 6},
        {{.text = "abx", .startPosition = 0, .newCharacters = "ab"}, "𝔞𝔟x", 4},
        {{.text = "éℭ😀C1x", .startPosition = 4, .newCharacters = "C1"}, "éℭ😀ℭ1x", 6},
    };
    for (const auto& [edit, text, cursor] : cases) {
        EXPECT_EQ(convertTyped(edit, 1).text, text);
        EXPECT_EQ(convertTyped(edit, 1).cursor, cursor);
    }

    // Each font's letters take one or two units, and its cursor pair must know which.
    for (int font = 1; font <= std::ssize(FONTS()); ++font) {
        const auto converted = convertTyped({.text = "😀AbZ", .startPosition = 2, .newCharacters = "AbZ"}, font);
        // The typed part ends the text, so the cursor must equal the length of the whole.
        int units = 0;
        for (const char32_t character : utf8::decode(converted.text)) units += character > 0xFFFF ? 2 : 1;
        EXPECT_EQ(converted.cursor, units) << FONTS()[font - 1].name;
    }
}

TEST(CaptionCollapse, KeepsEightyCharactersAndTwoLines) {
    const auto letters = [](std::size_t count) { return utf8::encode(std::u32string(count, U'𝔞')); };
    // Up to 77 characters stay whole, longer captions get dots, and at most 80 characters are
    // kept. Both "Third" rows keep 14 characters, 8 for "me Hello", 1 line break and 5 for
    // "World"; with three line breaks those 14 already end at "Wor".
    const std::pair<std::string, std::string> cases[] = {
        {letters(77), letters(77)},
        {letters(78), letters(78) + "..."},
        {letters(100), letters(80) + "..."},
        {"me Hello\n\nWorld\n", "me Hello\n\nWorld\n"},
        {"me Hello\nWorld\nThird", "me Hello\nWorld..."},
        {"me Hello\n\n\nWorld\nThird", "me Hello\n\n\nWor..."},
        {"a\n" + letters(77) + "\nmore", "a\n" + letters(77) + "..."},
    };
    for (const auto& [full, collapsed] : cases) EXPECT_EQ(collapsedCaption(full), collapsed);
}

TEST(ThemeSlots, ADroppedPillSnapsStepsAsideOrIsTrashed) {
    // The outline spans x 20 to 196 and y 10.5 to 159.5. Its four slots are 37.25 high, with
    // centres at y 29.125, 66.375, 103.625 and 140.875, so y 85 lies midway between slots 1 and 2.
    ThemeSlots slots({.band = {0, 0, 640, 170}, .outline = Box::around({108, 85}, {176, 149}), .trash = {590, 140}});
    const auto drop = [&](double x, double y) { return slots.drop({x, y}, 40); };
    EXPECT_EQ(drop(195, 85).slot, 1U) << "a tie goes to the upper slot";
    EXPECT_EQ(drop(108, 700).place, (Point{108, 140.875}));
    // At x 196 the pill is just outside and steps aside to 284, half an outline width beyond the
    // edge. Heights are held half a pill, 20, inside the band.
    EXPECT_EQ(drop(196, 85).place, (Point{284, 85}));
    EXPECT_EQ(drop(5, -50).place, (Point{284, 20}));
    EXPECT_EQ(drop(900, 60).place, (Point{640, 60}));
    // The bin at x 590 takes a pill dropped 39 to its left, but not one 40 away.
    EXPECT_TRUE(drop(551, 900).trashed);
    EXPECT_FALSE(drop(550, 140).trashed);

    slots.occupy(1, "el1-11");
    slots.occupy(0, "el2-12");
    // Slots 0 and 1 are taken, so the nearest free one is 2. Once all four are full, the pill
    // steps aside instead.
    EXPECT_EQ(drop(108, 29).slot, 2U);
    slots.occupy(2, "el1-13");
    slots.occupy(3, "el100000-14");
    EXPECT_EQ(drop(108, 29).slot, std::nullopt);
    EXPECT_EQ(drop(108, 29).place, (Point{284, 29}));
    slots.release("el1-11");
    // Pills are listed by slot, not in the order in which they were placed.
    EXPECT_THAT(slots.pills(), testing::ElementsAre("el2-12", "el1-13", "el100000-14"));
}

TEST(ThemeSlots, APillKeyLeadsBackToItsElement) {
    const std::pair<std::string, std::string> cases[] = {
        {"el5-11", "el5"}, {"el100000-1234", "el100000"}, {"el5-11-12", "el5-11"}, {"el5", "el5"}, {"", ""}};
    // Only the last dash and what follows it are cut off; a key without a dash comes back
    // unchanged.
    for (const auto& [pillKey, element] : cases) EXPECT_EQ(getrealkey(pillKey), element) << pillKey;
}

}  // namespace
}  // namespace tessavo
