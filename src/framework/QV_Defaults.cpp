/*
 * Measures the visible stage into one shared object and fills the fonts, colours and platform
 * values from the setup. Loading clears that object, measures, takes the settings and only then
 * listens to the stage. Later stage events repeat the measurement alone, and code that lays out by
 * it is told through the object's own signal.
 */
#include "framework/QV_Defaults.h"

#include <cmath>

#include "framework/setup.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"

namespace tessavo {

Font FONT, FONT_LIGHT, FONT_BOLD, FONT_TITLE, FONT_SUBTITLE;
ScreenDefaults QV_Defaults;

void ScreenDefaults::load(const Lifetime& owner) {
    *this = {};
    measure();
    takeSettings();
    stage().resized.listen(owner, [this] { measure(); });
    stage().orientationChanged.listen(owner, [this](Orientation turned) {
        if (turned == Orientation::FaceUp || turned == Orientation::FaceDown) return;
        // The exchange stores the new orientation before the comparison, so a repeat measures
        // nothing. Because flat positions return above, portrait, face up, portrait counts as no
        // turn.
        if (std::exchange(orientation, turned) != turned) measure();
    });
}

void ScreenDefaults::takeSettings() {
    const auto font = [](const std::optional<std::string>& setting, Font own) {
        return setting ? Font(*setting) : own;
    };
    FONT = font(setup.FONT, "Comfortaa-Regular");
    FONT_LIGHT = font(setup.FONT_LIGHT, "Comfortaa-Light");
    FONT_BOLD = font(setup.FONT_BOLD, "Comfortaa-Bold");
    FONT_TITLE = font(setup.FONT_TITLE, "Arvo-Bold");
    FONT_SUBTITLE = font(setup.FONT_SUBTITLE, "Arvo");

    COLOR_BACKGROUND = setup.COLOR_BACKGROUND.value_or(kBlack);
    COLOR_BACKGROUND_SECONDARY = setup.COLOR_BACKGROUND_SECONDARY.value_or(grey(0.1));
    COLOR_PRIMARY = setup.COLOR_PRIMARY;
    COLOR_SECONDARY = setup.COLOR_SECONDARY;
    COLOR_ACCENT = setup.COLOR_ACCENT;
    COLOR_TEXT = setup.COLOR_TEXT;

    DEVICE_TYPE = device().platformName();
    REVIEW_HOURS_OLD = setup.REVIEW_HOURS_OLD;
    REVIEW_APP_OPENS = setup.REVIEW_APP_OPENS;
}

void ScreenDefaults::measure() {
    const Box area = stage().visibleArea();
    // When a turn also arrives as a resize, the second call finds the same area and ends here, so
    // listeners hear of it once.
    if (area == Box{ScreenLeftX, ScreenTopY, ScreenRightX, ScreenBottomY}) return;
    // Has to be read before the fields below change. The first measurement after a load passes on
    // (0, 0).
    const Point oldCenter = screenCenter();

    ScreenWidth = actualScreenWidth = area.width();
    ScreenHeight = actualScreenHeight = area.height();
    ScreenLeftX = area.left;
    ScreenTopY = area.top;
    ScreenRightX = area.right;
    ScreenBottomY = area.bottom;
    ScreenCenterX = config::kContentSize.width / 2;
    ScreenCenterY = config::kContentSize.height / 2;

    const Insets insets = stage().safeInsets();
    topInset = insets.top;
    leftInset = insets.left;
    bottomInset = insets.bottom;
    rightInset = insets.right;
    safeLeft = area.left + insets.left;
    safeTop = area.top + insets.top;
    safeWidth = ScreenWidth - insets.left - insets.right;
    safeHeight = ScreenHeight - insets.top - insets.bottom;
    safeRight = ScreenCenterX + safeWidth / 2;
    safeBottom = ScreenCenterY + safeHeight / 2;

    Size design = config::kContentSize;
    // The design size turns with the screen. For a design of 320 by 480 on a screen of 960 by 640,
    // both scales are 2; unswapped they would be 3 and 1.33.
    if (ScreenWidth > ScreenHeight) std::swap(design.width, design.height);
    standardXScale = ScreenWidth / design.width;
    standardYScale = ScreenHeight / design.height;

    // Comes last, so that listeners read the new fields while their argument still holds the old
    // centre.
    resized_.dispatch(oldCenter);
}

double ScreenDefaults::standardizeSize(double size) const {
    // Uses the mean of both scales: 15 at scales 1 and 1.5 gives 18.75, so 18.
    return std::floor(size * (standardXScale + standardYScale) / 2);
}

}  // namespace tessavo
