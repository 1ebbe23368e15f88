#pragma once

#include "widgets/behaviours/choice_button.h"
#include "widgets/behaviours/overlay.h"
#include "widgets/kit/QV_BackButton.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// A card that grows in over a dimmed screen and shrinks away. A pop-up adds its content to `card()`, around `face()`.
class PopupCard : public Overlay {
protected:
    struct Style {
        double width = 300;
        double height = 200;
        std::optional<double> top;  // The card's top edge below the screen's top; centred when left out.
        Color color = kWhite;
        double cornerRadius = 20;
        double backdropAlpha = 0.8;
        bool backdropCloses = true;
        // Where the card layer grows from, and how it leaves.
        double startScale = 0.1;
        Transition leave{.scale = 0.01, .time = 200ms, .easing = Easing::OutQuad};
    };

    // With `unique_object` false, every card of the class has the bare class name as its id.
    PopupCard(std::string_view className, Style style, bool unique_object = true);

    // The layer that grows and shrinks; its origin is the screen's centre.
    [[nodiscard]] Group& card() const { return card_; }
    // The card's own rectangle, to lay the content out by.
    [[nodiscard]] Shape& face() const { return face_; }
    [[nodiscard]] Shape& backdrop() const { return backdrop_; }
    // The width of the title, the body and the fields.
    [[nodiscard]] double textWidth() const { return 0.85 * face_.width(); }

    // The usual parts, in their usual places.
    QV_Label& addTitle(std::string text);
    QV_BackButton& addCloseButton(Color color = kBlack);
    // The caller sets its top; with `maxHeight` it shrinks to fit.
    QV_Label& addBody(std::string text, std::optional<double> maxHeight = {});
    // Half of the card's bottom edge: the left half for `Choice::Left`, else the right one.
    ChoiceButton& addChoiceButton(Choice choice, std::string text, Callback<Choice> onChoose);

    void animateIn(Callback<> done) override;
    void animateOut(Callback<> done) override;

private:
    Style style_;
    Shape& backdrop_;
    Group& card_;
    Shape& face_;
};

}  // namespace tessavo
