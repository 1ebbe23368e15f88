#pragma once

#include <string>
#include <string_view>

#include "framework/QV_Defaults.h"
#include "framework/QV_Globals.h"
#include "framework/setup.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/loop/loop.h"

namespace tessavo {

// Makes an object that floats above everything on the screen and belongs to nobody: it has to close itself.
template <class T>
T& openOnTop(typename T::Options options = {}) {
    // What the constructor itself opens, a cover for one, belongs above the object.
    Group& layer = stage().overlayLayer();
    const std::size_t place = layer.numChildren();
    return layer.adopt(std::make_unique<T>(std::move(options)), place);
}

// The same, but cleaned when `owner` ends.
template <class T>
T& openOnTop(const Lifetime& owner, typename T::Options options) {
    T& opened = openOnTop<T>(std::move(options));
    opened.lifetime().endWith(owner);
    return opened;
}

// The base of every screen, tab, card and widget: a group with a lifetime on which all its work is started.
//
// `clean()` ends that lifetime, and with it the object's children, what it has opened, its timers, transitions,
// listeners, requests, covers and back-key entries. So a screen object has no clean-up code of its own, and whatever it
// starts may capture `this`. Anything else that must be undone goes to `lifetime().onEnd`.
class ScreenObject : public Group {
public:
    // Counts the instance in `QVG` and names it: "3_QV_Text", or the bare class name when it is not unique.
    explicit ScreenObject(std::string_view className, bool unique_object = true);

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] int instanceNumber() const { return instanceNumber_; }

    // Where `add` makes a child inside this object, `open` makes one above everything on the screen.
    template <class T>
    T& open(typename T::Options options = {}) {
        return openOnTop<T>(lifetime(), std::move(options));
    }

protected:
    Lifetime after(Millis delay, std::function<void()> action) {
        return loop().after(lifetime(), delay, std::move(action));
    }
    Lifetime every(Millis interval, std::function<void()> action) {
        return loop().every(lifetime(), interval, std::move(action));
    }
    template <class... Arguments>
    Lifetime listen(Signal<Arguments...>& signal, typename Signal<Arguments...>::Listener listener) {
        return signal.listen(lifetime(), std::move(listener));
    }
    // The entry starts blocked.
    BackKeyHandle registerBackKey(Callback<> action) {
        return QVG.android_button_handler.register_action(lifetime(), std::move(action));
    }

private:
    int instanceNumber_;
    std::string id_;
};

}  // namespace tessavo
