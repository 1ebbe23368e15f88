#pragma once

#include "app/themes/theme_pack.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// One theme as a tile: its title over its chain of pills, and a check mark while it is selected. It reports taps;
// whether it is selected is its owner's decision.
class card_theme : public PopInObject {
public:
    struct Options {
        std::string unique_key;
        double width = 240;
        double height = 240;
        bool selected = true;
        Handle<Node> passSelectionOnScrollObject;  // Takes over a drag that starts on the card.
        // Gets the theme as it was when the card was made, and whether the card is selected.
        Callback<const ThemePack&, bool> callBack;
    };

    explicit card_theme(Options options);

    void select(bool flag);

private:
    Options options_;
    ThemePack theme_;
    Container& face_;
    Shape& back_;
    Handle<Container> titleClip_;
    Handle<Node> title_;
    Handle<Image> check_;
};

}  // namespace tessavo
