#pragma once

#include <string>

#include "base/color.h"
#include "base/signal.h"
#include "platform/display/text.h"

namespace tessavo {

enum class Orientation;

extern Font FONT;
extern Font FONT_LIGHT;
extern Font FONT_BOLD;
extern Font FONT_TITLE;
extern Font FONT_SUBTITLE;

// Where the visible screen and its safe area lie, in content units, and the defaults of the widget kit. The content
// area is centred on the screen, so the screen's top left corner has zero or negative coordinates.
struct ScreenDefaults {
    // Measures the screen, and again after every resize and turn for as long as `owner` lives.
    void load(const Lifetime& owner);

    // The listener gets the screen's centre from before the new measurement.
    Lifetime addResizeListener(const Lifetime& owner, Signal<Point>::Listener listener) {
        return resized_.listen(owner, std::move(listener));
    }
    [[nodiscard]] std::size_t resizeListenerCount() const { return resized_.listenerCount(); }

    // A size that grows with the screen, as a whole number.
    [[nodiscard]] double standardizeSize(double size) const;

    [[nodiscard]] Point screenCenter() const { return {ScreenCenterX, ScreenCenterY}; }

    double ScreenWidth = 0, ScreenHeight = 0;
    double actualScreenWidth = 0, actualScreenHeight = 0;
    double ScreenLeftX = 0, ScreenTopY = 0, ScreenRightX = 0, ScreenBottomY = 0;
    double ScreenCenterX = 0, ScreenCenterY = 0;
    double safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0, safeWidth = 0, safeHeight = 0;
    double topInset = 0, leftInset = 0, bottomInset = 0, rightInset = 0;
    // The visible size against the design size.
    double standardXScale = 1, standardYScale = 1;
    Orientation orientation{};

    std::string DEVICE_TYPE;
    int REVIEW_HOURS_OLD = 0;
    int REVIEW_APP_OPENS = 0;

    // Those of the first scheme; they do not follow a change.
    Color COLOR_BACKGROUND, COLOR_BACKGROUND_SECONDARY, COLOR_PRIMARY, COLOR_SECONDARY, COLOR_ACCENT, COLOR_TEXT;

private:
    void measure();
    void takeSettings();

    Signal<Point> resized_;
};

extern ScreenDefaults QV_Defaults;

}  // namespace tessavo
