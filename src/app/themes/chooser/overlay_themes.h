#pragma once

#include "app/themes/theme_pack.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

class ScrollView;

// A titled strip with a card for each theme of one category. It passes taps on and decides nothing itself.
class overlay_themes : public PopInObject {
public:
    struct Options {
        ThemeCategory type = ThemeCategory::Recommended;
        std::string title;
        bool showHelp = false;
        ThemePack theme;  // Its card is selected.
        double width = QV_Defaults.ScreenWidth;
        double height = 300;
        // Gets the tapped card's theme, whether that card was selected, and `type`.
        Callback<const ThemePack&, bool, ThemeCategory> callBack;
    };

    explicit overlay_themes(Options options);

    [[nodiscard]] std::size_t themeCount() const { return themeCount_; }

private:
    void addCards(ScrollView& scroller);

    Options options_;
    std::size_t themeCount_ = 0;
};

}  // namespace tessavo
