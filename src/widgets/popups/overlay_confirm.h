#pragma once

#include "widgets/behaviours/popup_card.h"

namespace tessavo {

// A question on a card, with one or two answers. The card does not grow with its text: a long one shrinks.
class overlay_confirm : public PopupCard {
public:
    struct Options {
        std::string title = QVG.translate("REMOVE");
        std::string body;
        std::optional<std::string> buttonLeft;
        std::string buttonRight = QVG.translate("yes");
        double width = 300;
        double height = 200;
        bool unique_object = true;  // Else its id is the bare class name.
        Callback<Choice> onClose;
    };

    explicit overlay_confirm(Options options);

    void hide() override { hide(Choice::None); }
    void hide(Choice choice);

protected:
    // `bodyGap` lies between the title and the body.
    overlay_confirm(std::string_view className, const Options& options, Style style, double bodyGap);

    [[nodiscard]] double bodyBottom() const { return bodyBottom_; }

private:
    Callback<Choice> onClose_;
    double bodyBottom_ = 0;
};

}  // namespace tessavo
