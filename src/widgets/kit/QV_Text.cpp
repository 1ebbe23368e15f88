/*
 * Makes a new text object from the stored options for each text, and drops the one before it. The
 * fitted size goes into a local copy of the settings, and colours set later go to the text object
 * alone, so neither carries over to the next text.
 */
#include "widgets/kit/QV_Text.h"

#include "framework/debug_print.h"

namespace tessavo {

QV_Text::QV_Text(Options options) : ScreenObject("QV_Text", options.unique_object), options_(std::move(options)) {
    createLabel(options_.text.value_or("label" + std::to_string(instanceNumber())));
}

void QV_Text::createLabel(std::string text) {
    Text::Options label{.text = std::move(text),
                        .font = options_.font,
                        .fontSize = options_.fontSize,
                        .width = options_.width,
                        .align = options_.align,
                        .color = options_.color};
    if (options_.isEmbossed) label.emboss = options_.embossedColor;
    if (options_.height) {
        // The label already has its width here, so the wrapped text is what must fit the height.
        const auto fitted = largestFittingSize(label, {.height = options_.height});
        if (!fitted) {
            logLine(
                fmt::format("WARNING: [{}] Text too long for width/height, using original. [{}]", id(), label.text));
            // Where no size fits, the font keeps its size and the text gets the height as its box
            // instead.
            label.height = options_.height;
        } else if (*fitted < label.fontSize) {
            debugPrint("QV_Text", fmt::format("Font smaller original:[{}] - new:[{}]", label.fontSize, *fitted));
            label.fontSize = *fitted;
        }
    }
    text_.clean();
    text_ = add<Text>(std::move(label));
}

QV_Text& QV_Text::setText(std::string text) {
    createLabel(std::move(text));
    return *this;
}

QV_Text& QV_Text::setTextColor(Color color) {
    text_->setColor(color);
    return *this;
}

QV_Text& QV_Text::setEmbossColor(EmbossColors colors) {
    if (options_.isEmbossed) text_->setEmboss(colors);
    return *this;
}

}  // namespace tessavo
