/*
 * Brings colours onto the scale of 0 to 1 and moves them darker or lighter. Lists from code and
 * from JSON meet in one helper, which hands on to the conversion of a single colour. Darkening and
 * lightening share another, whose measure of the movement decides the highlight's direction.
 */
#include "framework/QV_Utils/colors.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tessavo {
namespace {

constexpr double kStep = 0.1;
constexpr double kByteScale = 255;

Color fromComponents(std::span<const double> list) {
    if (list.empty()) return kBlack;
    if (list.size() < 3) return getColor(grey(list[0]).withAlpha(list[0]));
    return getColor(Color{list[0], list[1], list[2], list.size() > 3 ? list[3] : 1});
}

MovedColor moved(Color color, double step) {
    MovedColor result{getColor(color), kStep * 3};
    for (double* component : {&result.color.r, &result.color.g, &result.color.b}) {
        const double wanted = *component + step;
        *component = std::clamp(wanted, 0.0, 1.0);
        // Starts from the full 0.3 and loses what the clamp cut off: lightening 0.95, 0.5, 0.5
        // reports 0.25.
        result.change -= std::abs(wanted - *component);
    }
    return result;
}

}  // namespace

Color getColor(Color color) {
    for (double* component : {&color.r, &color.g, &color.b, &color.a}) {
        // Each component is judged alone, so 255, 128, 1 becomes 1, 0.5, 1.
        if (*component > 1) *component /= kByteScale;
    }
    return color;
}

Color getColor(std::initializer_list<double> components) {
    return fromComponents(components);
}

Color getColor(JsonView components) {
    std::vector<double> list;
    for (const JsonView component : components.items()) {
        // Clamping comes before the scaling: 300 counts as 255 and ends as 1, and -5 ends as 0.
        if (const auto number = component.number()) list.push_back(std::clamp(*number, 0.0, kByteScale));
    }
    return fromComponents(list);
}

std::array<double, 4> getColorTable(Color color) {
    const auto [red, green, blue, alpha] = getColor(color);
    return {red, green, blue, alpha};
}

MovedColor darkenColor(Color color) {
    return moved(color, -kStep);
}

MovedColor lightenColor(Color color) {
    return moved(color, kStep);
}

Color highlightColor(Color color) {
    const MovedColor darker = darkenColor(color);
    const MovedColor lighter = lightenColor(color);
    // A tie goes to the lighter colour, as for a middle grey; white has no room there and turns
    // darker.
    return darker.change <= lighter.change ? lighter.color : darker.color;
}

}  // namespace tessavo
