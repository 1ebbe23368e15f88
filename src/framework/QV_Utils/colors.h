#pragma once

#include <array>
#include <initializer_list>

#include "base/color.h"
#include "base/json.h"

namespace tessavo {

// Reads a component above 1 on the scale of 0 to 255, so 1 is always full intensity.
Color getColor(Color color);
// Three components are opaque. Of one or two, the first stands for all four, and none is black.
Color getColor(std::initializer_list<double> components);
// The same for a stored list; what is no number in it is passed over.
Color getColor(JsonView components);

std::array<double, 4> getColorTable(Color color);

struct MovedColor {
    Color color;
    // The sum of what red, green and blue had room to move.
    double change = 0;
};

// Each moves red, green and blue by 0.1.
MovedColor darkenColor(Color color);
MovedColor lightenColor(Color color);

// The colour moved towards the side with more room: for separators, pressed states and rows.
Color highlightColor(Color color);

}  // namespace tessavo
