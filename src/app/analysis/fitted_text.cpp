/*
 * Replaces the label for each new text and builds it from the stored options, so one text's
 * shrinking does not carry over to the next.
 */
#include "app/analysis/fitted_text.h"

namespace tessavo {
namespace {

double anchorOf(Align align) {
    if (align == Align::Center) return 0.5;
    return align == Align::Left ? 0 : 1;
}

}  // namespace

void FittedText::setText(std::string text) {
    cleanChildren();
    add<QV_Label>({.text = std::move(text),
                   .font = options_.font,
                   .fontSize = options_.fontSize,
                   .text_width = options_.room,
                   .align = options_.align,
                   .color = options_.color,
                   .anchorX = anchorOf(options_.align)});
}

void FittedText::setText(std::string text, Color color) {
    // Stored before the label is built from it, and kept for later texts that bring no colour.
    options_.color = color;
    setText(std::move(text));
}

}  // namespace tessavo
