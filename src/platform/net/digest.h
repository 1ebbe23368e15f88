#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessavo {

// The SHA-1 digest as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view bytes);

// That many bytes from the system's secure generator, as two lower-case hexadecimal digits each.
std::string randomHex(std::size_t bytes);

}  // namespace tessavo
