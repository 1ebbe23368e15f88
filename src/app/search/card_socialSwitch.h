#pragma once

#include "framework/ScreenObject.h"
#include "framework/social_site.h"

namespace tessavo {

// The site of the save record.
SocialSite selectedSite();

// The three buttons that choose where searches go. A choice sets the site's colour scheme, upon which the main scene
// is built anew.
class card_socialSwitch : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 70;
    };

    explicit card_socialSwitch(Options options);

    void hide() { clean(); }

private:
    class simpleButton;

    Node& addButton(std::string label, SocialSite site, ColorScheme scheme);
    void choose(SocialSite site, ColorScheme scheme);
    void showSelection();

    Options options_;
    std::map<SocialSite, simpleButton*> buttons_;
};

}  // namespace tessavo
