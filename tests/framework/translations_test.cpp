/*
 * Compares the translation files with the source code and with each other, straight from the
 * project folder. The keys found in QVG.translate calls must exist in English, and each English
 * key must exist in the other languages with the same placeholders in the same order.
 */
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "base/json.h"
#include "platform/device/files.h"

namespace tessavo {
namespace {

namespace fs = std::filesystem;

const fs::path kProject = TESSAVO_SOURCE_DIR;

std::vector<std::string> captures(const std::string& text, const std::regex& pattern) {
    // Takes the first group of each match; the empty braces are the end iterator.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// The keys that stand in a call. Those that get there through a variable are left to the walk.
std::set<std::string> keysInTheCode() {
    constexpr std::string_view kCall = "QVG.translate(";
    const std::regex literal(R"re("(\w+)")re");
    std::set<std::string> keys;
    for (const auto& file : fs::recursive_directory_iterator(kProject / "src")) {
        // A directory counts as empty code, since only regular files can be read.
        const std::string code = file.is_regular_file() ? readFile(file).value() : "";
        for (auto at = code.find(kCall); at != std::string::npos; at = code.find(kCall, at + 1)) {
            // The search ends at the first closing bracket. A call such as translate(many ?
            // \"tags\" : \"tag\") yields both keys, but one that stands after an inner call is not
            // seen.
            for (const auto& key : captures(code.substr(at, code.find(')', at) - at), literal)) keys.insert(key);
        }
    }
    return keys;
}

// For each key, the placeholders of its text in their order.
std::map<std::string, std::vector<std::string>> placeholdersIn(const fs::path& file) {
    // \"%s of %d\" yields %s and %d.
    const std::regex placeholder("(%.)");
    const JsonValue language = JsonValue::parse(readFile(file).value()).value();
    std::map<std::string, std::vector<std::string>> placeholders;
    for (const auto& [key, value] : language["strings"].members()) {
        const std::string text = value.text().value_or("");
        // An empty text is treated like a missing key, so the test reports it as lacking.
        if (!text.empty()) placeholders.emplace(key, captures(text, placeholder));
    }
    return placeholders;
}

TEST(Translations, EveryLanguageHasEveryKeyWithThePlaceholdersOfEnglish) {
    const fs::path folder = kProject / "resources/translations";
    const auto english = placeholdersIn(folder / "english.lang");
    const auto used = keysInTheCode();
    // Without a known key in the set, a scan that finds nothing would pass the loop below
    // unnoticed.
    ASSERT_TRUE(used.contains("ok"));
    for (const std::string& key : used) EXPECT_TRUE(english.contains(key)) << "English lacks " << key;

    for (const char* name : {"arabic", "chinese", "german", "japanese", "korean", "portuguese", "spanish"}) {
        auto language = placeholdersIn((folder / name).replace_extension("lang"));
        for (const auto& [key, placeholders] : english) {
            EXPECT_TRUE(language.contains(key)) << name << " lacks " << key;
            // Looking up a missing key adds an empty list, so the comparison is possible even
            // after the check above has failed.
            EXPECT_EQ(language[key], placeholders) << name << ": " << key;
        }
    }
}

}  // namespace
}  // namespace tessavo
