#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// Opens the composer for a feature request and sends what the user writes to support. A text that could not be sent is
// there again the next time.
void openFeatureRequest(ScreenObject& owner);

}  // namespace tessavo
