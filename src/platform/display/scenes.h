#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/current.h"
#include "base/signal.h"
#include "platform/display/group.h"

namespace tessavo {

using SceneParams = std::map<std::string, std::string, std::less<>>;

// Shows one scene at a time. A scene that is left is dropped, so coming back to it creates it anew.
class Scenes : public Current<Scenes> {
public:
    using Factory = std::function<std::unique_ptr<Group>(const SceneParams&)>;
    struct Change {
        SceneParams params;
        Millis fade = 0ms;  // The old scene fades to black in this time, and then the new one fades in.
    };

    Scenes() = default;

    void define(std::string name, Factory factory);
    // A change that is still under way gives way to this one.
    void gotoScene(const std::string& name, Change change);
    void gotoScene(const std::string& name) { gotoScene(name, {}); }
    void removeScene(const std::string& name);
    [[nodiscard]] const std::string& currentName() const { return currentName_; }
    [[nodiscard]] Group* currentScene() const { return scene_.get(); }

    // A scene has finished coming on screen.
    Signal<> shown;

private:
    void enter(const std::string& name, const SceneParams& params);

    std::map<std::string, Factory, std::less<>> factories_;
    std::string currentName_;
    Handle<Group> scene_;
    Lifetime changing_;
    OwnedLifetime lifetime_;
};

inline Scenes& scenes() {
    return Scenes::current();
}

}  // namespace tessavo
