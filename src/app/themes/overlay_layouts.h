#pragma once

#include <vector>

#include "app/themes/tile_strip.h"

namespace tessavo {

// The strip from which the user picks how the tags of a caption are arranged. It starts on `LayoutType::None`.
class overlay_layouts : public TileStrip {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 160;
        Callback<LayoutType> callBack;  // Every tap, also on the tile that is already selected.
    };

    explicit overlay_layouts(Options options);

private:
    void addRun(const std::vector<LayoutType>& types);
    void pick(std::size_t place, LayoutType type);
    void explain() override;

    Callback<LayoutType> callBack_;
    std::vector<card_layout*> tiles_;
};

}  // namespace tessavo
