/*
 * Trims, splits, escapes and checks text byte by byte, without any shared state. The two splitters
 * differ in what they keep: one returns a plain list of non-empty pieces, the other numbers its
 * fields and trims each one. The address check runs through a series of tests and answers with the
 * reason of the first that fails.
 */
#include "framework/QV_Utils/strings.h"

#include <algorithm>
#include <stdexcept>

#include "base/utf8.h"

namespace tessavo {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::size_t kLongestLocalPart = 64;
constexpr std::size_t kLongestDomain = 253;
constexpr std::size_t kLastPlaceOfAt = 62;

bool isWord(std::string_view text) {
    // `all_of` is true for an empty range, so emptiness has to be ruled out separately.
    return !text.empty() && std::ranges::all_of(text, isAsciiAlphanumeric);
}

// The domain is cut at its first dot and both sides must be purely alphanumeric, so it holds
// exactly one dot. The local part may hold dots anywhere.
bool isPlainAddress(std::string_view local, std::string_view domain) {
    const auto dot = domain.find('.');
    return !local.empty() && std::ranges::all_of(local, [](char c) { return c == '.' || isAsciiAlphanumeric(c); }) &&
           dot != kNone && isWord(domain.substr(0, dot)) && isWord(domain.substr(dot + 1));
}

}  // namespace

std::string string_trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhitespace);
    // Text of nothing but white space ends here; otherwise `substr` would be given a start past
    // the end and throw.
    if (first == kNone) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhitespace) - first + 1));
}

std::vector<std::string> string_split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != kNone;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece `end` is `npos`. The length is then too large, which `substr` cuts to
        // what remains, and the next search from `npos` finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::map<int, std::string> splitstr(std::string_view text, std::string_view separator, SplitOptions options) {
    // An empty separator would be found at place 0 again and again without shortening the text, so
    // the loop would not end. No limit at all passes the test as 1.
    if (separator.empty() || options.maxSplits.value_or(1) < 1) {
        throw std::invalid_argument("splitstr needs a separator and a limit of at least 1");
    }
    std::map<int, std::string> fields;
    for (int field = 1;; ++field) {
        // The limit counts cuts, not fields: "a=b=c" cut at "=" with a limit of 1 gives 1: "a" and
        // 2: "b=c".
        const bool isLast = options.maxSplits && field > *options.maxSplits;
        const auto next = options.pattern ? text.find_first_of(separator) : text.find(separator);
        const auto end = isLast ? kNone : next;
        // The number advances even when nothing is stored, so "a,,b" cut at "," has the keys 1 and
        // 3.
        if (auto piece = string_trim(text.substr(0, end)); !piece.empty()) fields[field] = std::move(piece);
        if (end == kNone) return fields;
        // A pattern matches a single byte, whereas a plain separator is skipped at its full
        // length.
        text.remove_prefix(end + (options.pattern ? 1 : separator.size()));
    }
}

std::string firstToUpper(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string shortenedTag(std::string_view tag) {
    return utf8::shortened(tag, 39, 37);
}

std::string htmlEscaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        const bool isMarkup = c == '&' || c == '<' || c == '>' || c == '"';
        // The character is promoted to an integer, so "<" becomes "&#60;". Going through the
        // source once keeps the "&" of such a reference from being escaped again.
        html += isMarkup ? "&#" + std::to_string(c) + ";" : std::string(1, c);
    }
    return html;
}

EmailCheck validateEmail(std::string_view address) {
    if (address.empty() || address.ends_with('@')) return {"Local name is invalid"};
    const auto at = address.rfind('@');
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = at == kNone ? address : address.substr(at + 1);
    const auto quote = local.find('"');

    if (local.size() > kLongestLocalPart) return {"Local name must be less than 64 characters"};
    if (domain.size() > kLongestDomain) return {"Domain must be less than 253 characters"};
    if (at != kNone && at > kLastPlaceOfAt) return {"Invalid @ symbol usage"};
    if (quote != kNone && quote != 0) return {"Invalid usage of quotes"};
    if (quote == kNone && local.find('@') != kNone) return {"Invalid @ symbol usage in local part"};
    if (domain.find("..") != kNone) return {"Too many periods in domain"};
    if (at == kNone || !isPlainAddress(local, domain)) return {"Email pattern test failed"};
    return {};
}

}  // namespace tessavo
