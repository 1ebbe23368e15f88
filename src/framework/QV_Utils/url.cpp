/*
 * Percent-encodes text for web addresses and builds query strings from the members of a JSON
 * object. One routine does the escaping byte by byte, and its callers choose whether a space
 * becomes "+" or "%20".
 */
#include "framework/QV_Utils/url.h"

#include <fmt/core.h>

#include "framework/QV_Utils/strings.h"

namespace tessavo {
namespace {

std::string escaped(std::string_view text, std::string_view space) {
    std::string result;
    for (const char byte : text) {
        // A line feed also reaches the last branch below, so it comes out as the pair "%0D%0A".
        if (byte == '\n') result += "%0D";
        if (isAsciiAlphanumeric(byte)) {
            result += byte;
        } else if (byte == ' ') {
            result += space;
        } else {
            // The cast keeps bytes above 127 from turning negative, so "é" in UTF-8 gives
            // "%C3%A9".
            result += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return result;
}

std::string queryValue(JsonView value) {
    if (const auto text = value.text()) return urlencode_str(*text);
    // Numbers go in as their own text; other values, such as lists, go in as escaped JSON.
    return value.number() ? value.textual().value_or("") : urlencode_str(value.dump());
}

}  // namespace

std::string urlEncode(std::string_view text) {
    return escaped(text, "+");
}

std::string urlencode_str(std::string_view text) {
    return escaped(text, "%20");
}

std::string url_encode_query(JsonView fields) {
    std::string query;
    for (const auto& [key, value] : fields.members()) {
        // The "&" depends on what has been written so far, so a skipped first member leaves none
        // at the front.
        if (value.present()) query += fmt::format("{}{}={}", query.empty() ? "" : "&", key, queryValue(value));
    }
    return query;
}

}  // namespace tessavo
