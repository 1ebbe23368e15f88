#pragma once

#include "client/records/game.h"
#include "widgets/kit/QV_FancyButton.h"

namespace tessavo {

// One answer of the daily game: a pill with a hashtag, which can slide to its rank and show its count there.
class GameChip : public Group {
public:
    static constexpr double kHeight = 40;

    struct Options {
        GameOption option;
        Color color;
        double maxWidth = 0;  // With its count beside it.
        Callback<> onChoose;
    };

    explicit GameChip(Options options);

    // Without the round ends.
    [[nodiscard]] double middleWidth() const { return pill_.button().width(); }
    void popIn() { pill_.setScale(0.7).to({.scale = 1, .time = 250ms, .easing = Easing::OutBack}); }
    void markChosen();
    // Slides the pill's left edge to `place`. The chip takes no more presses.
    void reveal(Point place, bool starred);

private:
    void showCount(bool starred);

    Options options_;
    QV_FancyButton& pill_;
    double pillWidth_ = pill_.width();
};

}  // namespace tessavo
