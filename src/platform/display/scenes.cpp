/*
 * Builds scenes by name and swaps the one on stage, at once or behind a black veil. A faded change
 * darkens the old scene, enters the new one beneath the veil, then clears the veil. Either way,
 * shown is dispatched last.
 */
#include "platform/display/scenes.h"

#include "platform/device/log.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"

namespace tessavo {

void Scenes::define(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void Scenes::gotoScene(const std::string& name, Change change) {
    if (!factories_.contains(name)) return logLine("ERROR: There is no scene named " + name);
    // An unknown name has returned by now, so it leaves a running change alone.
    changing_.end();
    if (change.fade <= 0ms) {
        enter(name, change.params);
        shown.dispatch();
        return;
    }

    const Box area = stage().visibleArea();
    auto& veil = stage().sceneLayer().add<Rect>({area.width(), area.height()});
    veil.fill(kBlack).setPosition(area.center()).setAlpha(0).setHitTestable().swallowInput();
    changing_ = veil.lifetime();
    changing_.endWith(lifetime_);
    const auto finish = [this] {
        changing_.end();
        shown.dispatch();
    };
    // Copies name, since this runs after gotoScene has returned, when the caller's string may be
    // gone.
    veil.to({.alpha = 1, .time = change.fade, .onComplete = [this, &veil, name, change, finish] {
                 enter(name, change.params);
                 veil.to({.alpha = 0, .time = change.fade, .onComplete = finish});
             }});
}

void Scenes::enter(const std::string& name, const SceneParams& params) {
    // The old scene is dropped before the factory makes the next.
    scene_.clean();
    currentName_ = name;
    scene_ = stage().sceneLayer().adopt(factories_.at(name)(params), 0);
}

void Scenes::removeScene(const std::string& name) {
    if (name != currentName_) return;
    scene_.clean();
    currentName_.clear();
}

}  // namespace tessavo
