#pragma once

#include "platform/display/group.h"

// The parts of the search tab that are only looked at.
namespace tessavo {

inline constexpr double kSeparatorHeight = 2;
Node& addSeparator(Group& parent, double width);

// What fills `area`, under the site switch, on the two sites that have no cards.
void addTikTokBody(Group& parent, Box area);
void addAiBody(Group& parent, Box area);

}  // namespace tessavo
