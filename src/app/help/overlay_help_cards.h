#pragma once

#include <vector>

#include "app/help/card_help_card.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {

// A stack of help cards that the user flips through, round and round, by swiping. A bubble numbers the top card.
class overlay_help_cards : public PopInObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 464;
        Handle<Node> passSelectionOnScrollObject;
        Callback<> callBack;  // Handed to the cards.
    };

    explicit overlay_help_cards(Options options);

private:
    void addBubble(Point place);
    void beginSwipe(const TouchEvent& event);
    void followSwipe(const TouchEvent& event);
    void endSwipe();
    // -1 is to the left, 1 to the right.
    void flip(int side);

    [[nodiscard]] std::size_t nextIndex() const { return (topIndex_ + cards_.size() - 1) % cards_.size(); }
    [[nodiscard]] card_help_card& topCard() const { return *cards_[topIndex_]; }
    [[nodiscard]] card_help_card& nextCard() const { return *cards_[nextIndex()]; }

    double width_;
    std::vector<Handle<card_help_card>> cards_;
    std::size_t topIndex_ = 0;
    Handle<Group> bubble_;
    Handle<QV_Text> number_;
    bool swiping_ = false;
    double lastFingerX_ = 0;
    double smoothedMove_ = 0;
    Lifetime flipping_;
};

}  // namespace tessavo
