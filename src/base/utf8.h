#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Text is UTF-8 and is counted and cut by characters (code points). A byte that belongs to no character reads as
// U+FFFD, so none of these functions fails on text from outside.
namespace tessavo::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Takes the first character off `text`, which must not be empty.
char32_t takeFirst(std::string_view& text);

void append(std::string& text, char32_t character);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

// The text with every stray byte replaced by U+FFFD.
std::string repaired(std::string_view text);

std::size_t length(std::string_view text);

// At most `count` characters from the one at `first`, counted from 0.
std::string sub(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

std::string lower(std::string_view text);
std::string upper(std::string_view text);

// Unicode's white space.
bool isSpace(char32_t character);
// Unicode's punctuation and the ASCII symbols.
bool isPunctuation(char32_t character);
bool isAssigned(char32_t character);

// A text of more than `limit` characters keeps its first `keep` and ends with "...".
std::string shortened(std::string_view text, std::size_t limit, std::size_t keep);
std::string shortened(std::string_view text, std::size_t limit);

// Puts `values` in place of the "%s" and "%d" of a translated template, in order, and "%" in place of "%%". The values
// go in as they are, and a placeholder without a value stays.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace tessavo::utf8
