#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/align.h"
#include "base/callback.h"
#include "base/signal.h"
#include "framework/QV_SaveGame.h"
#include "framework/QV_Translate.h"
#include "framework/alert_options.h"
#include "framework/android_button_handler.h"
#include "framework/app_events.h"
#include "framework/save_record.h"
#include "platform/input/events.h"

namespace tessavo {

class api_connection;
class QV_Audio;
class QV_Orbisk;
class QV_Push;

// One of the makers' other apps. All but the id may be empty.
struct CrossPromotion {
    std::string id;
    std::string title;
    std::string url;
    // The addresses of its two pictures.
    std::string card;
    std::string card_banner;
};

// Where the screens log what the user does. Events go nowhere until a service sets `send`.
struct AnalyticsLog {
    using Params = std::map<std::string, std::string>;

    void logEvent(const std::string& name, const Params& params = {}) const { send(name, params); }

    Callback<const std::string&, const Params&> send;
};

// What every module shares. It reaches the layers above only through forward declarations and function values.
struct QV_Globals {
    bool DEBUG = false;
    // The side on which a line of text starts.
    Align left_align = Align::Left;

    SaveRecord saveFile;
    QV_SaveGame save;
    // The time of the last start or resume, in seconds since 1970.
    std::int64_t lastTimeOpened = 0;

    std::optional<QV_Translate> translation;
    // The text for `key` in the user's language, or else the key.
    [[nodiscard]] std::string translate(std::string_view key) const;

    AnalyticsLog analytics;
    // The client of the back end, for as long as one exists.
    api_connection* API = nullptr;
    // Hears of the user id in every verified reply, once a service has bound it.
    struct {
        Callback<const std::string&> set_User_ID;
    } CloudSave;
    // Asks for a store review if one is due.
    struct {
        Callback<> prompt_review;
    } review;
    // The services that the shell has started; null for the others.
    QV_Push* Push = nullptr;
    QV_Orbisk* Orbisk = nullptr;
    QV_Audio* audio = nullptr;
    // Empty until the feed has answered.
    std::vector<CrossPromotion> Orbisk_apps;
    // What the end of the running ad calls, once.
    Callback<> afterAdClosed;

    // Opens the app's alert box, which belongs to no screen. A screen whose `onClose` captures itself opens a
    // `QV_Alert` of its own instead.
    Callback<AlertOptions> showAlert;
    BackKeyStack android_button_handler;
    // How many callers want the activity spinner up.
    int spinnerCount = 0;

    // How many objects of each class have been made.
    std::map<std::string, int, std::less<>> instanceCounts;
    // Counts one more object of the class and answers its number, from 1.
    int countInstance(std::string_view className) { return ++instanceCounts[std::string(className)]; }

    // A colour scheme has been set.
    Signal<> QV_Event_colorScheme;
    Signal<FooterEvent> QV_Event_footer;
    // Each input event of a search field.
    Signal<InputEvent> QV_Event_keyboard;
    Signal<PushEvent> QV_Event_Push;
    // The coin balance of a verified reply; absent when that was no number.
    Signal<std::optional<double>> QV_Event_coins;
    // Replays the start handling.
    Signal<> QV_Event_reload;
    // A favourite tile was tapped.
    Signal<> favorite_changed;
};

extern QV_Globals QVG;

}  // namespace tessavo
