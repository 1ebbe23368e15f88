#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers on the bytes of a text. Letters, digits and white space are those of ASCII.
namespace tessavo {

inline constexpr std::string_view kWhitespace = " \t\n\r\v\f";

constexpr bool isAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string string_trim(std::string_view text);

// The runs between separators, each byte of `separators` being one. No piece is empty.
std::vector<std::string> string_split(std::string_view text, std::string_view separators = kWhitespace);

struct SplitOptions {
    std::optional<int> maxSplits;
    // Reads the separator as a set of bytes, any one of which separates.
    bool pattern = false;
};

// The trimmed pieces by field number, from 1. An empty piece uses up its number and is left out. An empty separator or
// a limit below 1 is the caller's mistake and throws `std::invalid_argument`.
std::map<int, std::string> splitstr(std::string_view text, std::string_view separator, SplitOptions options = {});

constexpr bool startswith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endswith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string firstToUpper(std::string text);

// A tag as a chip shows it: one of 40 characters or more keeps its first 37 and ends with "...".
std::string shortenedTag(std::string_view tag);

// The text as it must stand in HTML to be shown as it is.
std::string htmlEscaped(std::string_view text);

struct EmailCheck {
    // Empty for a valid address.
    std::string_view reason;

    explicit operator bool() const { return reason.empty(); }
};

EmailCheck validateEmail(std::string_view address);

}  // namespace tessavo
