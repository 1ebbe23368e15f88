#pragma once

#include "platform/input/text_field.h"
#include "widgets/behaviours/popup_card.h"

namespace tessavo {

// A pop-up card with text fields.
class InputCard : public PopupCard {
public:
    static void hide_keyboard() { TextField::dismissKeyboard(); }

protected:
    using PopupCard::PopupCard;

    struct Field {
        std::string text;
        std::string placeholder;
        Font font = FONT;
        double fontSize = 26;
        std::optional<double> boxHeight;  // Makes it a text box of several lines.
        bool isEditable = true;
        Callback<const InputEvent&> onEdit;  // It has got the keyboard, or its text has changed.
        Callback<> onReturn;
        Callback<> onEnd;  // It has lost the keyboard.
    };

    // The height of a one-line field's slot; the field is centred in it and only as high as its font needs.
    static constexpr double kFieldSlot = 60;

    // For `Style::top`: high enough to stay clear of the keyboard.
    static double aboveKeyboard() { return QV_Defaults.topInset + 30; }

    // A field as wide as the card's texts, with the top of its slot at `top`.
    TextField& addField(double top, Field field);
};

}  // namespace tessavo
