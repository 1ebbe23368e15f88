#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessavo {

// The shortest form with up to 14 significant digits: "12", "0.3".
std::string numberText(double value);

// The value with exactly `decimals` decimals; an exact tie goes to the even digit.
std::string fixedText(double value, int decimals);

// The finite number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

// The value without its fraction, held to the range in which a double counts exactly. A plain cast of a number from
// outside would be undefined for huge values.
std::int64_t toInteger(double value);

}  // namespace tessavo
