#pragma once

#include "platform/display/group.h"

// The bodies of the search tab that are only looked at.
namespace tessavo {

// What fills `area`, under the site switch, on the two sites that have no cards.
void addTikTokBody(Group& parent, Box area);
void addAiBody(Group& parent, Box area);

}  // namespace tessavo
