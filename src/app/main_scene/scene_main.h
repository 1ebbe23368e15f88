#pragma once

#include "framework/ScreenObject.h"
#include "platform/display/scenes.h"

namespace tessavo {

// The app's one main scene.
class scene_main : public ScreenObject {
public:
    explicit scene_main(const SceneParams& params);
};

}  // namespace tessavo
