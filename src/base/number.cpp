#include "base/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace tessavo {

std::string numberText(double value) {
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

std::string fixedText(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::int64_t toInteger(double value) {
    constexpr double kLargestExact = 9007199254740992.0;
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLargestExact, kLargestExact));
}

}  // namespace tessavo
