/*
 * Covers the helpers that cut, check, escape and merge texts and lists, with plain calls and no
 * fixture. The cases fix the details that callers rely on: which empty fields vanish, which reason
 * wins, which characters are escaped and what a call takes out of its arguments.
 */
#include <gmock/gmock.h>

#include "framework/QV_Utils/strings.h"
#include "framework/QV_Utils/tables.h"
#include "framework/QV_Utils/url.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(Strings, TrimAndSplitDropOnlyWhatSeparates) {
    EXPECT_EQ(string_trim("\t x y\n"), "x y");
    EXPECT_EQ(string_trim(" \n"), "");
    EXPECT_THAT(string_split(" #a\n#旅  #c"), ElementsAre("#a", "#旅", "#c"));
    // Given separators replace white space, so the blank before b is kept.
    EXPECT_THAT(string_split("a, b;;", ",;"), ElementsAre("a", " b"));
}

TEST(Strings, SplitstrNumbersItsFieldsAndLeavesGaps) {
    // The empty third field is left out but still counted, so c keeps the number 4.
    EXPECT_THAT(splitstr("a, b,,c", ","), ElementsAre(Pair(1, "a"), Pair(2, "b"), Pair(4, "c")));
    EXPECT_THAT(splitstr("a،b،c", "،", {.maxSplits = 1}), ElementsAre(Pair(1, "a"), Pair(2, "b،c")));
    // As a pattern, either character separates; as plain text, \",;\" would have to occur as a
    // whole.
    EXPECT_THAT(splitstr("a;b,", ",;", {.pattern = true}), ElementsAre(Pair(1, "a"), Pair(2, "b")));
    EXPECT_THAT(splitstr("", ","), IsEmpty());
    EXPECT_THROW(splitstr("a", ""), std::invalid_argument);
}

TEST(Strings, AnEmailAddressFailsForItsFirstReason) {
    // An empty reason stands for a valid address. The order of the checks shows: 63 letters fail
    // on the position of the @, while 65 are already refused for their length.
    const std::pair<std::string, std::string_view> cases[] = {
        {"jo.d@site.com", ""},
        {std::string(62, 'a') + "@b.c", ""},
        {"jo@", "Local name is invalid"},
        {std::string(65, 'a') + "@b.c", "Local name must be less than 64 characters"},
        {"a@" + std::string(254, 'b'), "Domain must be less than 253 characters"},
        {std::string(63, 'a') + "@b.c", "Invalid @ symbol usage"},
        {"a\"b@c.d", "Invalid usage of quotes"},
        {"a@b@c.d", "Invalid @ symbol usage in local part"},
        {"a@b..c", "Too many periods in domain"},
        {"a@b.co.uk", "Email pattern test failed"},
        {"a.b", "Email pattern test failed"},
    };
    for (const auto& [address, reason] : cases) EXPECT_EQ(validateEmail(address).reason, reason) << address;
}

TEST(Url, TextsAreEscapedAndOtherValuesGoAsTheyAre) {
    EXPECT_EQ(urlEncode("a b&c"), "a+b%26c");
    // Escaping works on bytes, so é gives two codes, and a line feed is sent as CR LF.
    EXPECT_EQ(urlencode_str("a b_é\n"), "a%20b%5F%C3%A9%0D%0A");
    const auto fields = JsonValue::parse(R"({"a": null, "b_c": "jo d", "d": 1.5, "e": false, "f": ["&"]})").value();
    // The null field is left out, and the list is written as JSON before it is escaped.
    EXPECT_EQ(url_encode_query(fields), "b_c=jo%20d&d=1.5&e=false&f=%5B%22%26%22%5D");
}

TEST(Tables, MergeTakesTurnsAndConsumesItsLists) {
    using Lists = std::vector<std::vector<std::string>>;
    Lists lists{{"a", "b", "c"}, {"b", "d"}, {"e"}};
    // One entry is taken from each list per round: a, b, e, then b again, which is dropped as a
    // duplicate, then d and c.
    EXPECT_THAT(mergeAll(Lists(lists), 50, true), ElementsAre("a", "b", "e", "d", "c"));
    EXPECT_THAT(mergeAll(Lists(lists)), ElementsAre("a", "b", "e", "b", "d", "c"));
    EXPECT_THAT(mergeAll(lists, 2), ElementsAre("a", "b"));
    // The call without a copy takes its two results out of the caller's lists; the rest stays for
    // a later call.
    EXPECT_EQ(lists, (Lists{{"b", "c"}, {"d"}, {"e"}}));
    EXPECT_THAT(mergeAll(Lists(3)), IsEmpty());
}

TEST(Tables, ThePagerHandsOutEachEntryOnce) {
    list_pagination<int> pager{.list = {1, 2, 3}, .items_per_page = 2};
    EXPECT_EQ(pager.pages(), 2U);
    EXPECT_THAT(pager.next(), ElementsAre(1, 2));
    // The argument only sets the page number. The entries go on where the last page stopped, and
    // the next call counts on to 8.
    EXPECT_THAT(pager.next(7), ElementsAre(3));
    EXPECT_THAT(pager.next(), IsEmpty());
    EXPECT_EQ(pager.current_page, 8);
}

}  // namespace
}  // namespace tessavo
