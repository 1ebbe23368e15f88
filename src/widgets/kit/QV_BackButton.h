#pragma once

#include "widgets/behaviours/button_base.h"

namespace tessavo {

// The kit's icon button: a clear touch area with a tinted icon at one edge. As it comes, it is the back arrow, which
// fires as soon as it is touched.
class QV_BackButton : public ButtonBase {
public:
    struct Options {
        std::string image = "QV_Modules/images/button_large_greater.png";
        Color color = kWhite;  // Components may also run from 0 to 255.
        double width = 100;
        double height = 60;
        double iconSizeSquare = 30;
        bool pointLeft = true;           // Turns the icon round.
        std::optional<double> rotation;  // In place of that turn.
        bool iconLeftOriented = true;
        bool touchDown = true;
        int identifier = 0;
        bool exclusiveTouch = true;
        Handle<Node> passSelectionOnScrollObject;
        Callback<int> callBack;
    };

    explicit QV_BackButton(Options options);

    // Turns the options into those of an upright icon at the right edge that fires on release.
    static Options asIcon(Options options);

protected:
    void showHeld(bool held) override;

private:
    Handle<Image> icon_;
};

}  // namespace tessavo
