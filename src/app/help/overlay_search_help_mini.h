#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// A teaser row for the search help; a tap on it opens the page.
class overlay_search_help_mini : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 200;
    };

    explicit overlay_search_help_mini(Options options);

    void hide() { clean(); }
};

}  // namespace tessavo
