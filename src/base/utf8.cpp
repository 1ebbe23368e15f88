#include "base/utf8.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cctype>

namespace tessavo::utf8 {
namespace {

// The text without its first `count` characters.
std::string_view skip(std::string_view text, std::size_t count) {
    for (; count > 0 && !text.empty(); --count) takeFirst(text);
    return text;
}

// Maps character by character, so that the result is as long as the text.
std::string mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) append(result, map(takeFirst(text)));
    return result;
}

}  // namespace

char32_t takeFirst(std::string_view& text) {
    const std::string_view bytes = text;
    const auto lead = static_cast<unsigned char>(bytes.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || bytes.size() < size) return kReplacement;
    char32_t character = lead & (0x7FU >> size);
    for (const char byte : bytes.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 5> kSmallestOfSize{0, 0, 0x80, 0x800, 0x10000};
    if (character < kSmallestOfSize[size] || character > 0x10FFFF || QChar::isSurrogate(character)) return kReplacement;
    text.remove_prefix(size - 1);
    return character;
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(0xFF80U >> trailing | character >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeFirst(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, character);
    return text;
}

std::string repaired(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        // A record or a reply is mostly ASCII, which goes across a run at a time.
        const auto plain = std::find_if(text.begin(), text.end(), [](char byte) { return (byte & 0x80) != 0; });
        const auto length = static_cast<std::size_t>(plain - text.begin());
        result.append(text.substr(0, length));
        text.remove_prefix(length);
        if (!text.empty()) append(result, takeFirst(text));
    }
    return result;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

std::string sub(std::string_view text, std::size_t first, std::size_t count) {
    text = skip(text, first);
    text.remove_suffix(skip(text, count).size());
    return std::string(text);
}

std::string lower(std::string_view text) {
    return mapped(text, QChar::toLower);
}

std::string upper(std::string_view text) {
    return mapped(text, QChar::toUpper);
}

bool isSpace(char32_t character) {
    return QChar::isSpace(character);
}

bool isPunctuation(char32_t character) {
    return character < 0x80 ? std::ispunct(static_cast<int>(character)) != 0 : QChar::isPunct(character);
}

bool isAssigned(char32_t character) {
    return QChar::category(character) != QChar::Other_NotAssigned;
}

std::string shortened(std::string_view text, std::size_t limit, std::size_t keep) {
    return skip(text, limit).empty() ? std::string(text) : sub(text, 0, keep) + "...";
}

std::string shortened(std::string_view text, std::size_t limit) {
    return shortened(text, limit, limit);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        if (value != values.end() && (pattern.starts_with("%s") || pattern.starts_with("%d"))) {
            result += *value++;
            pattern.remove_prefix(2);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace tessavo::utf8
