#include "app/main_scene/scene_main.h"

namespace tessavo {

scene_main::scene_main(const SceneParams& /*params*/) : ScreenObject("scene_main") {
    auto& background = add<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight});
    background.fill(setup.COLOR_PRIMARY).setPosition(QV_Defaults.screenCenter()).swallowTouches();
}

}  // namespace tessavo
