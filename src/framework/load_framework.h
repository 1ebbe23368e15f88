#pragma once

#include "framework/settings.h"

namespace tessavo {

// Makes `QVG` and `setup` afresh: the language chosen and its texts loaded, the save record at its defaults and `save`
// bound to the save file, which is not read yet. The device and the loop must exist.
void loadFramework(const Settings& settings = {}, Size visibleArea = config::kContentSize);

}  // namespace tessavo
