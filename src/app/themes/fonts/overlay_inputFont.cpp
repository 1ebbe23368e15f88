/*
 * Swaps the card's title for a converted sample on each edit, and answers a button with the
 * converted text after a short confirmation. `chosen_` separates the two phases: once it is set,
 * the plain `hide()` does nothing and only the delayed call closes the card.
 */
#include "app/themes/fonts/overlay_inputFont.h"

#include "app/themes/fonts/unicode_translator.h"
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {
namespace {

constexpr Millis kConfirmationTime = 500ms;
constexpr double kSampleHeight = 80;
constexpr double kSampleTop = 10;

}  // namespace

overlay_inputFont::overlay_inputFont(Options options)
    : overlay_input("overlay_inputFont", std::move(options.input)),
      font_(unicode_translator::getFontNumber(options.font)) {}

overlay_input::Options overlay_inputFont::defaultInput() {
    return {.input_suggestion = "Type here", .buttonRight = QVG.translate("copy")};
}

std::string overlay_inputFont::fontText() const {
    return unicode_translator::translate(text(), font_);
}

void overlay_inputFont::onEdit() {
    // The old sample goes first, so that emptied text leaves just the title visible.
    sample_.clean();
    title().setVisible(text().empty());
    if (text().empty()) return;
    // As wide as the title, which ends before the close button.
    sample_ = card().add<QV_Label>({.text = fontText(),
                                    .font = FONT_TITLE,
                                    .fontSize = 30,
                                    .width = title().width(),
                                    .text_height = kSampleHeight,
                                    .align = QVG.left_align,
                                    .color = kBlack});
    // A sample taller than the title would rise above it on the same centre; the maximum keeps its
    // top at least 10 below the card's edge.
    sample_->setPosition(title().position()).setTop(std::max(sample_->top(), face().top() + kSampleTop));
}

void overlay_inputFont::onButton(ChoiceButton& button, Choice choice) {
    // The choice stands while the confirmation shows: neither key nor touch can close the card another way.
    chosen_ = true;
    hide_keyboard();
    raiseCover(lifetime());
    button.setText("Copied to Clipboard");
    // This overload takes a choice and a text, so the `chosen_` check in `hide()` does not stop
    // it.
    after(kConfirmationTime, [this, choice] { hide(choice, fontText()); });
}

void overlay_inputFont::hide() {
    if (!chosen_) overlay_input::hide();
}

}  // namespace tessavo
