#pragma once

#include "app/themes/card_layout.h"
#include "platform/display/scroll_view.h"

namespace tessavo {

// A heading with a "?" over a row of tiles that scrolls sideways. Nothing below the strip can be touched through it.
class TileStrip : public PopInObject {
protected:
    TileStrip(std::string_view className, std::string heading, Size size);

    // What the "?" does.
    virtual void explain() = 0;

    // Appends a tile. One that is round at its left starts a new run, apart from the one before.
    card_layout& addTile(card_layout::Options options);
    [[nodiscard]] ScrollView& row() const { return *row_; }

private:
    Handle<ScrollView> row_;
};

}  // namespace tessavo
