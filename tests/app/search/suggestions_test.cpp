#include "app/search/suggestions.h"

#include <gtest/gtest.h>

namespace tessavo {
namespace {

TEST(Suggestions, OnlyLettersMayStandBetweenTheTypedCharacters) {
    const std::string manyAs(5000, 'a');
    const struct {
        std::string id;
        std::string query;
        bool matches;
    } cases[] = {
        {"love", "LOV", true},
        {"iloveyou", "lov", true},
        {"laxov", "lov", true},
        {"l_ove", "lov", false},
        {"l1ove", "lov", false},
        {"oval", "lov", false},
        {"l_o_love", "lov", true},
        {"a b", "a b", true},
        {"a b", "ab", false},
        {"100%fun", "0%f", true},
        {"ab", "^a", false},
        {"axb", "a.b", false},
        {"café", "fé", true},
        {"москва", "МОСК", true},
        {"москва", "мск", false},
        {"love", "", false},
        {manyAs + "_b", "aaaaaaaaaaaab", false},
    };
    for (const auto& [id, query, matches] : cases) {
        EXPECT_EQ(Suggestions({{.id = id}}).getSortedList(query).size(), matches ? 1 : 0) << id << " / " << query;
    }
}

}  // namespace
}  // namespace tessavo
