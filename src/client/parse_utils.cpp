/*
 * Splits search input into terms and gets account names out of profile links. Links are recognised
 * by the site's domain followed by "/", and a link to a post by a further "p/", which the search
 * turns down with a message.
 */
#include "client/parse_utils.h"

#include <algorithm>

#include "base/utf8.h"
#include "framework/QV_Globals.h"
#include "framework/setup.h"

namespace tessavo {
namespace {

constexpr char32_t kArabicComma = U'\u060C';

std::string profileLinkMarker() {
    return setup.INSTAGRAM_DOMAIN + "/";
}

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool holdsPostLink(std::string_view text) {
    return holds(text, profileLinkMarker() + "p/");
}

}  // namespace

ParsedSearch parseSearch(std::string_view text) {
    if (holdsPostLink(text)) return {.value = std::string(text), .error = QVG.translate("parse_error")};

    // The Arabic comma takes two bytes in UTF-8, so the replacement works on whole characters:
    // "cat dog" becomes "cat,dog".
    std::u32string characters = utf8::decode(text);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c == '#' || c == ' ' || c == kArabicComma; }, U',');
    ParsedSearch parsed;
    for (auto& [field, term] : split(utf8::encode(characters), ",")) {
        // Has to come before the next line, which moves the term away.
        parsed.value += (parsed.tags.empty() ? "" : ",") + term;
        parsed.tags.push_back(std::move(term));
    }
    return parsed;
}

bool isIGUserURL(std::string_view text) {
    // A post link holds the profile marker as well and must be ruled out.
    return !holdsPostLink(text) && holds(text, profileLinkMarker());
}

std::string getIGUserID(std::string_view text) {
    const std::string marker = profileLinkMarker();
    // The text must hold the marker, as isIGUserURL() makes sure; otherwise the offset would be
    // meaningless.
    text.remove_prefix(text.find(marker) + marker.size());
    // A link that was shared from the site carries a query.
    return std::string(text.substr(0, text.find_first_of("/?#")));
}

std::string parseUserIDorURL(std::string_view text) {
    std::string name = isIGUserURL(text) ? getIGUserID(text) : std::string(text);
    std::erase(name, '@');
    return name;
}

}  // namespace tessavo
