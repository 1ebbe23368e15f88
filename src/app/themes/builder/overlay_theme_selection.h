#pragma once

#include "app/themes/theme_pack.h"
#include "app/themes/tile_strip.h"

namespace tessavo {

// The builder's strip with a tile for each element of one type. That of the personal lists ends with the tile that
// creates a new one.
class overlay_theme_selection : public TileStrip {
public:
    struct Options {
        std::string title = "title";
        double width = QV_Defaults.ScreenWidth;
        double height = 160;
        ElementType type = ElementType::ATTN;
        Callback<const std::string&> callBack;  // Gets the key of the tapped element.
    };

    explicit overlay_theme_selection(Options options);

    void reloadLists();

private:
    void createList();
    void explain() override;

    Options options_;
};

}  // namespace tessavo
