#pragma once

#include "framework/ScreenObject.h"
#include "platform/display/scenes.h"

namespace tessavo {

// The bounce scene: a moment of black, after which the scene named by the parameter "scene" is created anew. The
// parameter "selectedTab" is passed on to it.
class scene_splash : public ScreenObject {
public:
    explicit scene_splash(SceneParams params);
};

// A black placeholder for a splash screen.
class QV_Splash_Screen : public ScreenObject {
public:
    explicit QV_Splash_Screen(const SceneParams& params);
};

}  // namespace tessavo
