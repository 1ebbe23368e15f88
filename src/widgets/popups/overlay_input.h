#pragma once

#include <map>

#include "widgets/behaviours/input_card.h"

namespace tessavo {

// Asks for a short text. Once the field has had the keyboard, the right button works only while it holds text. The card
// does not grow with its content: choose a height that holds it.
class overlay_input : public InputCard {
public:
    enum class InputType { TextField, TextBox };

    struct Options {
        std::string title = "Title";
        std::string body;
        std::string input_suggestion;
        std::string input_text;
        InputType input_type = InputType::TextField;
        std::optional<std::string> buttonLeft;
        std::optional<std::string> buttonMiddle;  // With it, the buttons stand in a column.
        std::string buttonRight = QVG.translate("yes");
        double width = 300;
        double height = 200;
        bool inputFocus = true;
        bool unique_object = true;  // Else its id is the bare class name.
        // Gets the text as it stood when the user chose. Called exactly once: a card that is just left, or cleaned by
        // its owner, reports `Choice::None` and no text.
        Callback<Choice, const std::string&> onClose;
    };

    explicit overlay_input(Options options) : overlay_input("overlay_input", std::move(options)) {}

    void hide() override { hide(Choice::None, {}); }
    void hide(Choice choice, std::string text);
    void show_keyboard() { field_->focus(); }

protected:
    overlay_input(std::string_view className, Options options);

    [[nodiscard]] QV_Label& title() const { return *title_; }
    [[nodiscard]] TextField& field() const { return *field_; }

    // The field has got the keyboard, or its text has changed.
    virtual void onEdit() {}
    virtual void onButton(ChoiceButton& /*button*/, Choice choice) { hide(choice, answer()); }
    // The text that a choice reports.
    [[nodiscard]] virtual std::string answer() const { return field_->text(); }

private:
    void addButtons();
    void onShown() override;
    void report(Choice choice, const std::string& text);

    Options options_;
    Handle<QV_Label> title_;
    Handle<TextField> field_;
    std::map<Choice, Handle<ChoiceButton>> buttons_;
};

}  // namespace tessavo
