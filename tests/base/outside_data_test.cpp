/*
 * Checks how text, numbers and JSON from outside are read. Damaged text is repaired, while bad
 * numbers and unusable JSON give an empty result. Lookups into JSON of the wrong shape can be
 * chained without a check at each step, because absence simply carries on.
 */
#include <optional>

#include <gtest/gtest.h>

#include "base/json.h"
#include "base/number.h"
#include "base/utf8.h"

namespace tessavo {
namespace {

// The text has 5 characters in 11 bytes, so any count or cut by bytes would show. `shortened`
// leaves a text that fits alone; at a limit of 4 it keeps 2 characters and adds "...".
TEST(Utf8, CountsAndCutsByCharacters) {
    const std::string text = "aé旅🌍z";
    EXPECT_EQ(utf8::length(text), 5U);
    EXPECT_EQ(utf8::sub(text, 1, 3), "é旅🌍");
    EXPECT_EQ(utf8::sub(text, 9), "");
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    EXPECT_EQ(utf8::shortened(text, 5), text);
    EXPECT_EQ(utf8::shortened(text, 4, 2), "aé...");
    EXPECT_EQ(utf8::upper("éжa"), "ÉЖA");
}

TEST(Utf8, StrayBytesReadAsReplacements) {
    // In turn: a byte that UTF-8 never uses, an overlong form, a character cut short, a surrogate,
    // and a value above U+10FFFF. Each bad byte becomes one replacement, and the text after it
    // survives.
    for (const std::string bad : {"\xFF", "\xC0\xAF", "\xE6\x97", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8::decode(bad + "x"), std::u32string(bad.size(), utf8::kReplacement) + U"x");
        EXPECT_EQ(utf8::repaired("ab" + bad + "é" + bad),
                  "ab" + utf8::encode(std::u32string(bad.size(), utf8::kReplacement)) + "é" +
                      utf8::encode(std::u32string(bad.size(), utf8::kReplacement)));
    }
    EXPECT_EQ(utf8::repaired("plain, é旅🌍 and plain"), "plain, é旅🌍 and plain");
}

TEST(Utf8, ValuesOfATemplateAreNeverReadAsPlaceholders) {
    // The inserted "%s%n" is not scanned again. The unknown `%n` stays, and so does the last `%s`,
    // for which no value is left.
    EXPECT_EQ(utf8::fillIn("%s has %d%% %n %s", {"%s%n", "5"}), "%s%n has 5% %n %s");
}

TEST(Number, ReadsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(parseNumber(" -1.5e3 "), -1500);
    for (const char* bad : {"", " ", "12abc", "nan", "inf", "1e999"}) EXPECT_FALSE(parseNumber(bad)) << bad;
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(-0.0), "0");
    // 1e300 fits no integer type, and a plain cast would be undefined behaviour; the result must
    // at least keep its sign.
    EXPECT_GT(toInteger(1e300), 0);
}

TEST(Json, ReadsOfTheWrongShapeGiveNothing) {
    const auto json = *JsonValue::parse(R"({"n": "12", "id": 12345678901234567, "list": [1, null], "no": false})");
    EXPECT_FALSE(json["n"].number());
    EXPECT_EQ(json["n"].numeric(), 12);
    // This id is above 2^53, so a detour through a double would change its last digits.
    EXPECT_EQ(json["id"].textual(), "12345678901234567");
    EXPECT_FALSE(json["list"]["member"].at(3)["deeper"].present());
    EXPECT_TRUE(json["n"].items().empty());
    EXPECT_FALSE(json["no"].truthy());
}

// A reply's data outlives the reply that it came in.
TEST(Json, APartOutlivesTheWhole) {
    std::optional<JsonValue> whole = JsonValue::parse(R"({"data": {"list": [{"id": "sea"}]}, "http_status": 200})");
    const JsonValue data = whole->part((*whole)["data"]);
    const JsonValue missing = whole->part((*whole)["none"]);
    whole.reset();
    EXPECT_EQ(data["list"].at(0)["id"].text(), "sea");
    EXPECT_FALSE(data["http_status"].present());
    EXPECT_FALSE(missing.view().present());
}

TEST(Json, RefusesWhatCouldNotBeWrittenAgain) {
    EXPECT_FALSE(JsonValue::parse(std::string(5000, '[') + std::string(5000, ']')));
    EXPECT_FALSE(JsonValue::parse("\"\xFF\""));
    EXPECT_FALSE(JsonValue::parse(R"({"cut": )"));
    // The escaped backslash ends its string, so the brackets after it are real nesting and too
    // deep. In the next case the escaped quote keeps the string open, and the same brackets are
    // mere text.
    EXPECT_FALSE(JsonValue::parse(R"(["\\", "", )" + std::string(5000, '[') + std::string(5001, ']')));
    EXPECT_TRUE(JsonValue::parse(R"(["\")" + std::string(5000, '[') + R"("])"));
}

}  // namespace
}  // namespace tessavo
