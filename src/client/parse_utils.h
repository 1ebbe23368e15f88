#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QV_Utils/strings.h"

// Makes sense of what the user types into the search bar and into the account field.
namespace tessavo {

struct ParsedSearch {
    // The terms joined with ","; the input itself when there is an error.
    std::string value;
    std::vector<std::string> tags;
    // The text to show when the input is a link to a single post.
    std::optional<std::string> error;
};

// Commas, Arabic commas, blanks and "#" separate terms.
ParsedSearch parseSearch(std::string_view text);

bool isIGUserURL(std::string_view text);
// The account's name in a link that `isIGUserURL` accepts.
std::string getIGUserID(std::string_view text);
// The account's name, without "@", from a name or a profile link.
std::string parseUserIDorURL(std::string_view text);

// The trimmed pieces by their field number. In UTF-8, splitting by bytes and by characters come to the same.
inline std::map<int, std::string> split(std::string_view text, std::string_view separator, SplitOptions options = {}) {
    return splitstr(text, separator, options);
}

}  // namespace tessavo
