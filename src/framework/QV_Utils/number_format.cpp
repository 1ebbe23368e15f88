/*
 * Writes numbers as text for labels, either in full with commas or shortened by a table of steps
 * and suffixes. Where no sign is passed in, the public functions put the minus in front themselves
 * and hand on the magnitude, because the helpers compare against positive thresholds. Figures
 * above the limit for full text skip both grouping and suffixes.
 */
#include "framework/QV_Utils/number_format.h"

#include <array>
#include <cmath>

#include "base/number.h"
#include "framework/QV_Globals.h"

namespace tessavo {
namespace {

struct Scale {
    double step;
    std::array<const char*, 4> suffixes;
};

constexpr Scale kCounts{1000, {"", "K", "M", "B"}};
constexpr Scale kBytes{1024, {"B", "KiB", "MiB", "GiB"}};
constexpr int kGroupLength = 3;
// No real count comes near this, but a damaged one would be written out in up to 300 digits.
constexpr double kLargestInFull = 1e16;

// Below 1000 the number keeps its fraction, as there is nothing to group; NaN also goes out as
// plain text.
std::string withCommas(double number) {
    if (number < kCounts.step || number > kLargestInFull || std::isnan(number)) return numberText(number);
    std::string digits = fixedText(number, 0);
    // Works from the right, so an inserted comma does not shift the places still to come:
    // "1234567" gets commas at 4 and then 1, giving "1,234,567". The index is signed because it
    // ends at zero or below.
    for (auto at = std::ssize(digits) - kGroupLength; at > 0; at -= kGroupLength) {
        digits.insert(digits.begin() + at, ',');
    }
    return digits;
}

std::string compact(double number, const Scale& scale, int decimals) {
    if (number > kLargestInFull) return numberText(number);
    std::size_t steps = 0;
    double unit = 1;
    // Stops at the last suffix, so 5e12 counts with one decimal read "5000.0B". 1536 bytes pass
    // one step of 1024, which gives 1536 / 1024 = "1.5KiB".
    for (; steps + 1 < scale.suffixes.size() && unit * scale.step <= number; ++steps) unit *= scale.step;
    return (steps == 0 ? numberText(number) : fixedText(number / unit, decimals)) + scale.suffixes[steps];
}

}  // namespace

std::string pretty_comma(double number, std::optional<std::string_view> sign) {
    if (sign) return std::string(*sign) + withCommas(number);
    // A negative number would fall below the grouping threshold, so -1500 is grouped as 1500 and
    // then gets its minus.
    return std::string(number < 0 ? "-" : "") + withCommas(std::abs(number));
}

std::string pretty_number(double number, NumberKind kind, int decimals) {
    if (kind == NumberKind::T) return pretty_comma(number);
    return std::string(number < 0 ? "-" : "") +
           compact(std::abs(number), kind == NumberKind::M ? kBytes : kCounts, decimals);
}

std::optional<std::string> pretty_number(std::string_view number, NumberKind kind, int decimals) {
    const auto value = parseNumber(number);
    if (!value) return std::nullopt;
    return pretty_number(*value, kind, decimals);
}

std::string withUnit(std::string_view figure, std::string_view unitKey) {
    // Without the mark, the "K" of a count would make an Arabic label run from left to right.
    const std::string direction = QVG.left_align == Align::Right ? "\u200F" : "";
    return direction + std::string(figure) + " " + QVG.translate(unitKey);
}

double round_decimal(double number, int decimals) {
    // Rounds by way of decimal text. If that text cannot be read back as a number, the input is
    // returned unchanged.
    return parseNumber(fixedText(number, decimals)).value_or(number);
}

}  // namespace tessavo
