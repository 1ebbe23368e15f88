/*
 * Assembles the app in the order in which its parts need each other: the kit, the fonts, the
 * client, the scene definitions and finally the shell that shows them. Teardown runs the other way
 * and empties the screens first.
 */
#include "app/app.h"

#include "app/main_scene/scene_main.h"
#include "app/splash_scenes.h"
#include "app/themes/THEMES.h"
#include "client/api_connection/api_connection.h"
#include "framework/QV_Defaults.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/display/text.h"
#include "platform/outside/outside_clients.h"
#include "services/review/QV_Review.h"
#include "widgets/load_kit.h"

namespace tessavo {
namespace {

// Stores a factory under the name, so a scene is built when it is asked for and not at startup.
template <class Scene>
void defineScene(std::string name) {
    scenes().define(std::move(name), [](const SceneParams& params) { return std::make_unique<Scene>(params); });
}

}  // namespace

App::App(const Settings& settings, QV_Main::Options options) {
    loadKit(lifetime_, settings);
    // The theme screens show the built-in elements by their names, most of them in decorative alphabets.
    std::vector<std::string> names;
    for (const auto& element : THEMES::ELEMENTS()) names.insert(names.end(), {element.title, element.full_name});
    prepareFallbacks(FONT, names);
    client_ = std::make_unique<api_connection>();
    QVG.review.prompt_review = [] { QV_Review::prompt_review(outsideClients().reviewSheet); };
    if (setup.DEVICE_STORE == Store::Apple) {
        logLine("Setting the ambient audio mix mode");
        device().setAudioMixMode(AudioMixMode::Ambient);
    }
    defineScene<scene_main>("scene_main");
    defineScene<scene_splash>("scene_splash");
    defineScene<QV_Splash_Screen>("QV_Splash_Screen");
    // The shell gets a name and not a scene, so this has to match a definition above.
    if (options.afterSplashScene.empty()) options.afterSplashScene = "scene_main";
    shell_ = std::make_unique<QV_Main>(std::move(options));
}

// The screens go before the client and the services that they use.
App::~App() {
    // The members are destroyed after this body, in reverse order of declaration: `shell_`,
    // `client_`, then `lifetime_`.
    loop().dispatch([] {
        stage().overlayLayer().cleanChildren();
        stage().sceneLayer().cleanChildren();
    });
}

}  // namespace tessavo
