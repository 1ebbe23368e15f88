#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config.h"

namespace tessavo {

enum class Store { Google, Amazon, Apple };

// "google", "amazon" or "apple".
constexpr std::string_view storeName(Store store) {
    if (store == Store::Google) return "google";
    return store == Store::Amazon ? "amazon" : "apple";
}

// The four fixed words of the request digest.
struct SigningWords {
    std::string mode = "mode";
    std::string coins = "coins";
    std::string amount = "amount";
    std::string mod4 = "mod4";
};

struct SoundDefinition {
    std::string file;            // Among the resources.
    std::optional<int> channel;  // From 1.
    std::optional<double> volume;
    bool sfx = true;    // False for music.
    bool lazy = false;  // An effect that is loaded for each play.
};

struct SoundMacro {
    std::string key;
    SoundDefinition value;
};

// The values of one deployment, under their keys in the settings file. An empty text is a value that is not set.
struct Settings {
    std::string GAME_NAME = "vantu";
    std::string NICE_NAME = "#Hashtags by Tessavo";
    std::string social_network = "Hashtags";
    std::string EMAIL_ADDRESS;
    std::string APP_WEBSITE_URL;
    std::string TOS;
    std::string PRIVACY_POLICY_URL;

    // The brand's account on Instagram: its web page, and the links that open it in the site's app.
    std::string BRAND_WEB_URL = "https://www.instagram.com/tessavo";
    std::string BRAND_IOS_URL = "instagram://user?username=tessavo";
    std::string BRAND_ANDROID_URL =
        "intent://instagram.com/_u/tessavo/#Intent;package=com.instagram.android;scheme=https;end";

    Store DEVICE_STORE = Store::Google;
    std::string IOS_APP_ID;
    std::string ANDROID_PACKAGE_NAME{config::kPackageId};
    std::string DOWNLOAD_URL;
    int REVIEW_HOURS_OLD = 72;
    int REVIEW_APP_OPENS = 10;

    // Ends in "/". Without it the app runs on the sample server.
    std::string API_URL;
    // Never logged or saved.
    std::string SIGNING_SECRET;
    SigningWords SIGNING_WORDS;
    std::string REPLY_SIGNED_FIELD = "signed";
    // "host" or "host:port". Without it, the host of `API_URL` is probed.
    std::string PROBE_HOST;
    // How many tags may be tracked until the server says otherwise.
    int accountsAllowed = 5;

    // These four have no trailing slash.
    std::string INSTAGRAM_WEB_URL = "https://www.instagram.com";
    std::string INSTAGRAM_API_URL = "https://i.instagram.com";
    std::string TIKTOK_WEB_URL = "https://www.tiktok.com";
    std::string ORBISK_URL;
    std::string INSTAGRAM_DOMAIN = "instagram.com";
    std::string INSTAGRAM_TAG_QUERY_ID;
    // Where "More Info" leads when a tag cannot be analysed in full.
    std::string INSTAGRAM_HELP_URL = "https://help.instagram.com/";
    // The public id under which the site's own web pages ask for a profile.
    std::string INSTAGRAM_APP_ID = "508127064281530";

    std::string Analytics_Key;
    std::string EventAnalytics_Key;
    std::string EventAnalytics_Secret;
    std::string PUSH_APPID;
    std::string GOOGLEPROJECTNUMBER;
    std::string FACEBOOK_APPID;
    std::string adsA_appid_;
    std::string adsA_appleid_;
    std::string adsA_googleid_;
    std::string adsB_appid_;
    std::optional<std::vector<SoundMacro>> AUDIOMACROS;
};

}  // namespace tessavo
