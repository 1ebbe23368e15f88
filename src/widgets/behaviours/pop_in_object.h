#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// A card, strip or chip that lives inside its owner and can pop in and slide away.
class PopInObject : public ScreenObject {
public:
    using ScreenObject::ScreenObject;

    void show() { setScale(0.1).to({.scale = 1, .time = 500ms, .easing = Easing::OutBack}); }

    // Slides off to the left and then cleans the object.
    void hide() {
        to({.x = -2 * QV_Defaults.ScreenWidth, .time = 500ms, .easing = Easing::InSine, .onComplete = [this] {
                clean();
            }});
    }
};

}  // namespace tessavo
