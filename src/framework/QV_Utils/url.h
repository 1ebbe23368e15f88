#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

// Values for a URL's query. Every byte but ASCII letters and digits is escaped, and a line feed goes as "%0D%0A".
namespace tessavo {

// With a space as "+".
std::string urlEncode(std::string_view text);

// With a space as "%20".
std::string urlencode_str(std::string_view text);

// The members of an object as "key=value", joined with "&". Keys, numbers and flags go as they are, a nested value goes
// as its encoded JSON text, and null is left out.
std::string url_encode_query(JsonView fields);

}  // namespace tessavo
