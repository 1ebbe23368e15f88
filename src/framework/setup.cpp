/*
 * Fills the global `setup` with the deployment's settings, the device's language and the measures
 * of the visible area, and keeps its colours in step with the chosen scheme. The store and support
 * mail helpers read that object, so load() has to run before them. A scheme change replaces the
 * colours first and dispatches its event afterwards, so that listeners find the new ones.
 */
#include "framework/setup.h"

#include <fmt/core.h>

#include "base/number.h"
#include "framework/QV_Globals.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

constexpr double kSettingsWidthShare = 0.85;

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "arabic"},     {"es", "spanish"}, {"es-MX", "spanish"}, {"de", "german"},
    {"pt", "portuguese"}, {"ko", "korean"},  {"ja", "japanese"},   {"zh", "chinese"},
};

const char* languageOf(std::string_view deviceCode) {
    for (const auto& [code, language] : kLanguages) {
        // The match is exact: `es-MX` is found by its own row, while a code such as `pt-BR` falls
        // through to English.
        if (code == deviceCode) return language;
    }
    return "english";
}

ColorRoles rolesOf(ColorScheme scheme) {
    // No values here means the defaults in ColorRoles, which are this scheme's colours.
    if (scheme == ColorScheme::Instagram) return {};
    if (scheme == ColorScheme::Ai) return {.COLOR_ACCENT = rgb(1, 218, 123)};
    return {.COLOR_PRIMARY = rgb(0, 30, 39),
            .COLOR_SECONDARY = rgb(0, 30, 39),
            .COLOR_SUBTEXT = rgb(71, 215, 255),
            .COLOR_ACCENT = rgb(255, 38, 84),
            .COLOR_ACCENT2 = rgb(97, 0, 94),
            .COLOR_RED = rgb(203, 3, 0),
            .COLOR_GREEN = rgb(3, 203, 0)};
}

char storeLetter(Store store) {
    if (store == Store::Google) return 'G';
    return store == Store::Amazon ? 'K' : 'A';
}

}  // namespace

Setup setup;

ColorScheme colorSchemeOf(std::optional<double> number) {
    for (const ColorScheme scheme : {ColorScheme::TikTok, ColorScheme::Ai}) {
        // An empty optional equals no number, so it falls through like an unknown one: 2.0 gives
        // TikTok, 2.5 gives Instagram.
        if (number == static_cast<int>(scheme)) return scheme;
    }
    return ColorScheme::Instagram;
}

void Setup::load(const Settings& settings, Size visibleArea) {
    Settings::operator=(settings);
    DEBUG = QVG.DEBUG;
    username = device().id() + std::string(GAME_NAME.rbegin(), GAME_NAME.rend());
    SETTINGS_WIDTH = SETTINGS_BUTTON_WIDTH = kSettingsWidthShare * visibleArea.width;
    SETTINGS_HEIGHT = visibleArea.height;
    // With DEBUG on, LANGUAGE keeps the value it had, which is `english` at first.
    if (DEBUG) return;
    logLine("Device language: " + device().language());
    LANGUAGE = languageOf(device().language());
}

std::string Setup::HELP_EMAIL_TITLE() const {
    return fmt::format("{} <DON'T REMOVE>user_id:{}-v{}{}<DON'T REMOVE>", NICE_NAME,
                       QVG.saveFile.typed("user_id").textual().value_or("nil"), storeLetter(DEVICE_STORE),
                       numberText(VERSION));
}

void Setup::setColorScheme(ColorScheme scheme) {
    COLOR_SCHEME = scheme;
    // Assigns every role, so no colour of the former scheme lingers where the new one relies on a
    // default.
    ColorRoles::operator=(rolesOf(scheme));
    QVG.QV_Event_colorScheme.dispatch();
}

void Setup::switchColorScheme() {
    // Ai goes to Instagram as well, so switching never selects Ai.
    setColorScheme(COLOR_SCHEME == ColorScheme::Instagram ? ColorScheme::TikTok : ColorScheme::Instagram);
}

StoreListing thisAppsStorePage() {
    return {std::string(storeName(setup.DEVICE_STORE)), setup.IOS_APP_ID, setup.ANDROID_PACKAGE_NAME};
}

RatingRequest thisAppsRating() {
    return {.iosAppId = setup.IOS_APP_ID,
            .androidPackageName = setup.ANDROID_PACKAGE_NAME,
            .androidStores = {"amazon", "google"}};
}

}  // namespace tessavo
