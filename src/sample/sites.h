#pragma once

#include <string_view>

#include "sample/exchange.h"

// The pages that the app's readers fetch, in the sites' own forms. `path` is what follows the site's base address.
namespace tessavo::sample {

Response serveInstagram(std::string_view path, const Request& request, const Context& context);
Response serveTikTok(std::string_view path, const Context& context);

}  // namespace tessavo::sample
