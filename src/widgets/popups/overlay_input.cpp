/*
 * Puts a text field and up to three buttons on a card and reports one choice with the text.
 * Buttons and the return key go through `hide`; a card that ends without a choice reports from its
 * lifetime's end. Both paths meet in `report`, which gives up the callback on first use.
 */
#include "widgets/popups/overlay_input.h"

namespace tessavo {

overlay_input::overlay_input(std::string_view className, Options options)
    : InputCard(className, {.width = options.width, .height = options.height, .top = aboveKeyboard()},
                options.unique_object),
      options_(std::move(options)) {
    title_ = addTitle(options_.title);
    addCloseButton();
    auto& body = card().add<QV_Label>({.text = options_.body,
                                       .fontSize = 26,
                                       .width = textWidth(),
                                       .text_width = textWidth(),
                                       .align = QVG.left_align,
                                       .color = kBlack});
    body.setTop(title_->bottom());

    Field field{.text = options_.input_text, .placeholder = options_.input_suggestion};
    // A card 400 high gets a box of 300.
    if (options_.input_type == InputType::TextBox) field.boxHeight = options_.height - 100;
    field.onEdit = [this] {
        // The button is looked up at the time of the edit, as the field is made before
        // `addButtons` fills the map.
        buttons_[Choice::Right]->setEnabled(!field_->text().empty());
        onEdit();
    };
    field.onReturn = [this] { hide(Choice::ReturnKey, answer()); };
    field_ = addField(body.bottom(), std::move(field));
    addButtons();
    lifetime().onEnd([this] { report(Choice::None, {}); });
}

void overlay_input::addButtons() {
    double columnTop = field_->bottom() + 15;
    const auto addButton = [&](Choice choice, const std::string& text) {
        auto& button = addChoiceButton(choice, text, [this](Choice chosen) { onButton(*buttons_[chosen], chosen); });
        // In a column, each button starts at the bottom of the one before, so they stand right,
        // middle, left from the top down.
        if (options_.buttonMiddle) columnTop = button.setX(0).setTop(columnTop).bottom();
        buttons_[choice] = button;
    };
    addButton(Choice::Right, options_.buttonRight);
    if (options_.buttonMiddle) addButton(Choice::Middle, *options_.buttonMiddle);
    if (options_.buttonLeft) addButton(Choice::Left, *options_.buttonLeft);
}

void overlay_input::onShown() {
    if (options_.inputFocus) show_keyboard();
}

void overlay_input::hide(Choice choice, std::string text) {
    close([this, choice, text = std::move(text)] { report(choice, text); });
}

void overlay_input::report(Choice choice, const std::string& text) {
    // The callback is taken out before it runs, so the lifetime's end after a choice, or even
    // during the callback, finds an empty one.
    std::exchange(options_.onClose, {})(choice, text);
}

}  // namespace tessavo
