#pragma once

#include "app/themes/fonts/unicode_translator.h"
#include "widgets/behaviours/writing_card.h"

namespace tessavo {

// The card on which a personal list is named and written. It stores nothing: its opener does.
class overlay_custom_list : public WritingCard {
public:
    struct Options {
        std::string title = QVG.translate("custom_list");
        std::string input_suggestion = QVG.translate("list_name");
        std::string title_text = "List 1";
        std::string payload_text;
        int unicode_font = 0;  // The number of a fancy font into which typing is converted.
        std::optional<std::string> buttonLeft = QVG.translate("cancel");
        std::string buttonRight = QVG.translate("save_list");
        double width = 600;
        double height = 600;
        // Gets the name and the text; both are empty when the card is just left.
        Callback<Choice, const std::string&, const std::string&> onClose;
    };

    explicit overlay_custom_list(Options options);

    void hide() override { hide(Choice::None, {}, {}); }
    void hide(Choice choice, std::string name, std::string text);
    void show_keyboard() { list_->focus(); }

private:
    void addFields();
    void onShown() override { show_keyboard(); }
    void onEdit(TextField& field, const InputEvent& event);
    void openFontInput(const unicode_translator::FancyFont& font);
    void showFields(bool shown);

    Options options_;
    Handle<TextField> name_;
    Handle<TextField> list_;
    Handle<ChoiceButton> save_;
};

}  // namespace tessavo
