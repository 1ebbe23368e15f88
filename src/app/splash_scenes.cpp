/*
 * Shows black screens, one of which waits until it is shown and 100 ms more, then goes on to the
 * scene named in its parameters.
 */
#include "app/splash_scenes.h"

namespace tessavo {

scene_splash::scene_splash(SceneParams params) : ScreenObject("scene_splash") {
    add<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight}).fill(kBlack).setPosition(QV_Defaults.screenCenter());
    const std::string scene = params["scene"];
    // Taken out before the lambda copies the parameters, so that the next scene does not get its
    // own name among them.
    params.erase("scene");
    const auto bounce = [scene, params] { scenes().gotoScene(scene, {.params = params, .fade = 50ms}); };
    listen(scenes().shown, [this, bounce] { after(100ms, bounce); });
}

QV_Splash_Screen::QV_Splash_Screen(const SceneParams& /*params*/) : ScreenObject("QV_Splash_Screen") {
    add<Rect>({960, 640}).fill(kBlack).setPosition(QV_Defaults.screenCenter());
}

}  // namespace tessavo
