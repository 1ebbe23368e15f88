#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// A practically invisible layer over the whole screen that keeps every touch and tap from what lies beneath it.
class QV_ScreenCover : public Group {
public:
    struct Options {
        double dark = 0.01;
        Color color = kBlack;
        TouchListener callBack;  // Decides on touches, in place of consuming them all.
    };

    explicit QV_ScreenCover(Options options);
};

// Covers the screen until `owner`, or the lifetime that this answers, ends.
Lifetime raiseCover(const Lifetime& owner);

}  // namespace tessavo
