#pragma once

#include "widgets/behaviours/slide_page.h"

namespace tessavo {

// The page that explains how to search: for tags on its white half, for accounts on its purple one.
class overlay_search_help : public SlidePage {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_search_help(Options options);

private:
    void addPictures();
    void explainTags();
    void explainAccounts();
    Node& addText(std::string_view key, Font font, double fontSize, Color color, double width);
};

}  // namespace tessavo
