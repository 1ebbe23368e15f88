/*
 * Lets the user name and write a list and hands the result to `onClose`. Edits in either field
 * pass through onEdit(), which decides whether saving is possible and, when a font number is set,
 * rewrites what was typed. Tapping a font hides the fields behind a second input whose text goes
 * to the clipboard, not into the list. The card's buttons and a plain hide() end in the same
 * three-argument hide(), which reports through close().
 */
#include "app/themes/builder/overlay_custom_list.h"

#include "app/themes/fonts/card_fontScroller.h"
#include "app/themes/fonts/overlay_inputFont.h"
#include "platform/device/native.h"

namespace tessavo {

overlay_custom_list::overlay_custom_list(Options options)
    : WritingCard("overlay_custom_list", {options.width, options.height}, options.title), options_(std::move(options)) {
    addFields();
    // Both buttons hand over the current texts, the left one too, so the receiver has to look at
    // the choice before it stores anything.
    const auto choose = [this](Choice choice) { hide(choice, name_->text(), list_->text()); };
    if (options_.buttonLeft) addChoiceButton(Choice::Left, *options_.buttonLeft, choose);
    save_ = addChoiceButton(Choice::Right, options_.buttonRight, choose);
    auto& fonts = card().add<card_fontScroller>(
        {.width = options_.width, .height = 75, .callBack = [this](const auto& font) { openFontInput(font); }});
    // The scroller rests on the save button, so that button has to be made first.
    fonts.setBottom(save_->top());
}

void overlay_custom_list::addFields() {
    name_ = addField(lineTop(), {.text = options_.title_text,
                                 .placeholder = options_.input_suggestion,
                                 .font = FONT_SUBTITLE,
                                 .onEdit = [this](const InputEvent& event) { onEdit(*name_, event); }});
    list_ =
        addField(name_->bottom() + kFieldGap, {.text = options_.payload_text,
                                               .placeholder = "list of text, @mentions, #hashtags",
                                               .fontSize = 22,
                                               .boxHeight = boxHeight(),
                                               .onEdit = [this](const InputEvent& event) { onEdit(*list_, event); }});
}

void overlay_custom_list::onEdit(TextField& field, const InputEvent& event) {
    // Judged anew on each edit of either field, so clearing one of them blocks saving again.
    save_->setEnabled(!name_->text().empty() && !list_->text().empty());
    const int font = options_.unicode_font;
    // Zero stands for no font: the text stays as typed.
    if (font == 0) return;
    // The prefilled name was never typed, so it is converted as a whole when its editing begins.
    // The list has no such step and changes only as characters arrive.
    if (event.phase == InputPhase::Began && &field == name_.get()) {
        if (unicode_translator::hasLettersFor(event.text, font))
            field.setText(unicode_translator::translate(event.text, font));
    } else if (!event.newCharacters.empty()) {
        // Replacing the whole text needs the cursor set again, or typing in the middle could not
        // go on where it was.
        const auto converted = unicode_translator::convertTyped(event, font);
        field.setText(converted.text).setCursorPosition(converted.cursor);
    }
}

void overlay_custom_list::openFontInput(const unicode_translator::FancyFont& font) {
    hide_keyboard();
    showFields(false);
    auto input = overlay_inputFont::defaultInput();
    input.title = font.name;
    input.width = options_.width;
    input.height = 240;
    input.onClose = [this](Choice choice, const std::string& fontText) {
        if (!alive()) return;  // The input also reports when it is cleaned along with this card.
        showFields(true);
        // The return key counts as the right button. After another choice, or with no text, the
        // clipboard keeps what it held.
        const bool confirmed = choice == Choice::Right || choice == Choice::ReturnKey;
        if (confirmed && !fontText.empty()) native().setClipboard(fontText);
    };
    open<overlay_inputFont>({.font = font.name, .input = std::move(input)}).show();
}

void overlay_custom_list::showFields(bool shown) {
    name_->setVisible(shown);
    list_->setVisible(shown);
}

void overlay_custom_list::hide(Choice choice, std::string name, std::string text) {
    // The callback owns both strings, so it does not depend on the fields by the time it runs.
    close([this, choice, name = std::move(name), text = std::move(text)] { options_.onClose(choice, name, text); });
}

}  // namespace tessavo
