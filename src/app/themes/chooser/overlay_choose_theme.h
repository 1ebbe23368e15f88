#pragma once

#include "app/themes/chooser/overlay_themes.h"
#include "app/themes/theme_page.h"

namespace tessavo {

// The page on which the user picks the theme that leads the caption, previews it, or goes on to the builder.
class overlay_choose_theme : public ThemePage {
public:
    struct Options {
        ThemePack theme;  // The one in use.
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        // Gets the chosen theme. Without a choice that is `theme`, or the empty theme if the user deselected it.
        Callback<const ThemePack&> callBack;
    };

    explicit overlay_choose_theme(Options options);

    void hide() override { hide(options_.theme); }
    void hide(ThemePack theme);

private:
    void rebuildLists();
    overlay_themes& addStrip(ThemeCategory type, std::string_view titleKey, double top);
    void addCreateTile(double top);
    void onCardTap(const ThemePack& theme, bool wasSelected, ThemeCategory type);
    void openBuilder(const ThemePack& theme);

    Options options_;
    Group& lists_ = page().add<Group>();
};

}  // namespace tessavo
