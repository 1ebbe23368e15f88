/*
 * Shortens a caption by length first, then by lines.
 */
#include "app/themes/preview/caption_collapse.h"

#include "base/utf8.h"
#include "framework/QV_Utils/strings.h"

namespace tessavo {
namespace {

constexpr std::size_t kLongestWithoutEnding = 77;
constexpr std::size_t kKeptCharacters = 80;
constexpr auto kEnding = "...";

}  // namespace

std::string collapsedCaption(std::string_view fullText) {
    std::string start = utf8::shortened(fullText, kLongestWithoutEnding, kKeptCharacters);
    const auto lines = string_split(start, "\n");
    if (lines.size() <= 2) return start;
    // Cuts from the full text, as `start` may already carry an ending. The 1 counts the line
    // break: lines of 2 and 3 characters keep 6.
    return utf8::sub(fullText, 0, utf8::length(lines[0]) + 1 + utf8::length(lines[1])) + kEnding;
}

}  // namespace tessavo
