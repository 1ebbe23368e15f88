#pragma once

#include <string>
#include <string_view>

namespace tessavo {

// A caption as the feed shows it: at most 80 characters and two lines, with "..." where more follows.
std::string collapsedCaption(std::string_view fullText);

}  // namespace tessavo
