#pragma once

#include "base/lifetime.h"
#include "framework/settings.h"

namespace tessavo {

// Loads all that a screen stands on, for as long as `owner` lives: the framework, the screen metrics, the back key and
// the alert box. The platform must exist.
void loadKit(const Lifetime& owner, const Settings& settings);

}  // namespace tessavo
