#pragma once

#include "widgets/behaviours/input_card.h"

namespace tessavo {

// A titled card for a longer text: a box under a line for its name or subject. A touch beside the card only takes the
// keyboard away, so that a stray one cannot cost the user what they have written.
class WritingCard : public InputCard {
protected:
    static constexpr double kFieldGap = 10;

    WritingCard(std::string_view className, Size size, std::string title);

    [[nodiscard]] const Node& title() const { return title_; }
    // The usual place of the line, and the height that it leaves to the box.
    [[nodiscard]] double lineTop() const { return face().top() + 100 - kFieldSlot / 2; }
    [[nodiscard]] double boxHeight() const { return face().height() - 280; }

private:
    const Node& title_;
};

}  // namespace tessavo
