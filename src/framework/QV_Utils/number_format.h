#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessavo {

enum class NumberKind {
    K,  // Steps of 1000: "12.3K".
    M,  // Steps of 1024: "1.5KiB".
    T,  // In full, with commas: "1,500".
};

// "1,234,567". From 1000 up a fraction is rounded away. A `sign` is put in front as it is.
std::string pretty_comma(double number, std::optional<std::string_view> sign = {});

// The step is chosen before rounding, so 999950 gives "1000.0K". Below the first step nothing is rounded.
std::string pretty_number(double number, NumberKind kind = NumberKind::K, int decimals = 1);
// Nothing for a text that spells no number.
std::optional<std::string> pretty_number(std::string_view number, NumberKind kind = NumberKind::K, int decimals = 1);

// A figure and the translation of `unitKey`, in the order of reading: "1.5K Posts".
std::string withUnit(std::string_view figure, std::string_view unitKey);

// An exact tie goes to the even digit.
double round_decimal(double number, int decimals = 0);

}  // namespace tessavo
