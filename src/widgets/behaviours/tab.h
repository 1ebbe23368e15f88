#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// A page between the main scene's header and footer, on a background that lets nothing through. A hidden tab keeps its
// content and its state.
class Tab : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    virtual void show() {
        QVG.analytics.logEvent(viewEvent_);
        setVisible(true);
    }
    virtual void hide() { setVisible(false); }

protected:
    // `viewEvent` is logged each time the tab is shown.
    Tab(std::string_view className, std::string viewEvent, Options options)
        : ScreenObject(className),
          viewEvent_(std::move(viewEvent)),
          background_(add<Rect>({options.width, options.height}).fill(setup.COLOR_PRIMARY).swallowInput()) {}

    [[nodiscard]] const Node& background() const { return background_; }

private:
    std::string viewEvent_;
    Node& background_;
};

}  // namespace tessavo
