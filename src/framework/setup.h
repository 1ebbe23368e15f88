#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/color.h"
#include "framework/settings.h"

namespace tessavo {

// The numbers are those of the save key `colorScheme`.
enum class ColorScheme { Instagram = 1, TikTok = 2, Ai = 3 };

// The scheme of a stored number; one that is missing or unknown is the first.
ColorScheme colorSchemeOf(std::optional<double> number);

// The colours that change with the scheme. Screens read them when they build.
struct ColorRoles {
    Color COLOR_PRIMARY = rgb(33, 33, 33);
    Color COLOR_SECONDARY = rgb(40, 40, 40);
    Color COLOR_TEXT = kWhite;
    Color COLOR_SUBTEXT = rgb(144, 144, 144);
    Color COLOR_ACCENT = rgb(63, 165, 255);
    Color COLOR_ACCENT2 = rgb(238, 15, 15);
    Color COLOR_RED = rgb(237, 27, 35);
    Color COLOR_GREEN = rgb(63, 255, 126);
};

// The app's configuration: the deployment's settings, what follows from the device, and the colours and pictures.
struct Setup : Settings, ColorRoles {
    // Takes the settings, and the language and `username` from the device.
    void load(const Settings& settings, Size visibleArea);

    // The subject of the support mail, with the user id of this moment.
    [[nodiscard]] std::string HELP_EMAIL_TITLE() const;
    [[nodiscard]] const std::string& SHORTHAND() const { return SIGNING_SECRET; }

    // Both dispatch `QV_Event_colorScheme`, also when nothing changes.
    void setColorScheme(ColorScheme scheme);
    void switchColorScheme();

    bool DEBUG = false;
    // The name of a language file: "english", "arabic", ...
    std::string LANGUAGE = "english";
    std::string username;
    ColorScheme COLOR_SCHEME = ColorScheme::Instagram;
    std::string COLOR_SCHEME_NAME = "dark";

    // Where these are set, they replace the screen defaults of the same name.
    std::optional<std::string> FONT, FONT_LIGHT, FONT_BOLD, FONT_TITLE, FONT_SUBTITLE;
    std::optional<Color> COLOR_BACKGROUND, COLOR_BACKGROUND_SECONDARY;

    // For each sound cue of an animation, what picks the key of its sound in `AUDIOMACROS`.
    std::map<std::string, std::function<std::string()>> eventSoundLookup;

    static constexpr double VERSION = 5.5;
    static constexpr auto ORIENTATION = "portrait";
    static constexpr auto APPTYPE = "app";

    static constexpr Color MAIN_BTN_COLOR = rgb(254, 78, 18);
    static constexpr Color LIST_COLOR = rgb(54, 54, 54);
    static constexpr Color BACKGROUND_COLOR = kBlack;
    static constexpr Color BACKGROUND2_COLOR = rgb(40, 40, 40);
    static constexpr Color BACKGROUND2HIGHLIGHT_COLOR = rgb(54, 54, 54);
    static constexpr Color BUTTON_COLOR = rgb(144, 144, 144);
    static constexpr Color BUTTONSELECTED_COLOR = rgb(254, 78, 18);
    static constexpr Color COLOR_BUTTON_OUTLINE = kWhite;
    static constexpr Color MENU_BUTTON_COLOR = rgb(29, 158, 241);
    static constexpr Color PRO_COLOR = rgb(92, 64, 149);
    static constexpr Color GREEN_COLOR = rgb(40, 169, 75);
    static constexpr Color UP_GREEN = rgb(66, 173, 0);
    static constexpr Color DOWN_RED = rgb(223, 0, 32);
    static constexpr Color GREY_SEPERATOR_COLOR = rgb(48, 51, 58);
    static constexpr Color GREY_TEXT_COLOR = rgb(145, 143, 147);

    // The folder of the interface icons: `setup.icon_pack + "Chevron.png"`.
    std::string icon_pack = "app_source_folder/images/a_figma_icons/one/";

    static constexpr double MAIN_LIST_BUTTON_HEIGHT = 80;
    static constexpr auto MAIN_LIST_BUTTON_IMAGE = "app_source_folder/images/shelf_top.png";
    static constexpr auto MAIN_SUBTOPLIST_BUTTON_IMAGE = "app_source_folder/images/shelf_bottomtop.png";
    static constexpr auto MAIN_SUBLIST_BUTTON_IMAGE = "app_source_folder/images/shelf_bottom.png";
    static constexpr double COPY_BUTTON_HEIGHT = 60;

    static constexpr auto MENU_BUTTON_BACKGROUND_IMAGE = "app_source_folder/images/menu_icon.png";
    static constexpr double MENU_BUTTON_BACKGROUND_IMAGE_WIDTH = 60;
    static constexpr double MENU_BUTTON_BACKGROUND_IMAGE_HEIGHT = 60;
    static constexpr auto FAV_BUTTON_BACKGROUND_IMAGE = "app_source_folder/images/favorite_icon.png";
    static constexpr double FAV_BUTTON_BACKGROUND_IMAGE_WIDTH = 60;
    static constexpr double FAV_BUTTON_BACKGROUND_IMAGE_HEIGHT = 60;
    static constexpr auto SEARCH_BUTTON_BACKGROUND_IMAGE = "app_source_folder/images/search_icon.png";
    static constexpr double SEARCH_BUTTON_BACKGROUND_IMAGE_WIDTH = 60;
    static constexpr double SEARCH_BUTTON_BACKGROUND_IMAGE_HEIGHT = 60;

    static constexpr auto SETTINGS_BACKGROUND = "app_source_folder/images/windowBack.png";
    static constexpr double SETTINGS_BUTTON_HEIGHT = 60;
    double SETTINGS_BUTTON_WIDTH = 0;
    double SETTINGS_WIDTH = 0;
    double SETTINGS_HEIGHT = 0;
};

extern Setup setup;

struct StoreListing;
struct RatingRequest;
// This app's page in the store that this build is sold in.
StoreListing thisAppsStorePage();
// What the store's rating pop-up is given: this app in both Android stores that carry it.
RatingRequest thisAppsRating();

}  // namespace tessavo
