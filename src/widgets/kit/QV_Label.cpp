/*
 * Rebuilds the whole label from its options when it is created and when its text changes: build()
 * drops the children, fits the font, adds the text and, for an active label with a callback, the
 * link's touch handling. fit() writes the size it finds back into the options, so a later build
 * starts from that smaller size.
 */
#include "widgets/kit/QV_Label.h"

#include "framework/QV_Utils/touch.h"

namespace tessavo {
namespace {

// The same soft pass across and down.
constexpr BlurPass kBlurPass{.size = 4, .sigma = 140};

}  // namespace

QV_Label::QV_Label(Options options) : options_(std::move(options)) {
    if (options_.text_height && *options_.text_height <= 0) options_.text_height = 5;
    if (!options_.embossedColor) options_.embossedColor = {options_.color.withAlpha(1), grey(0.3)};
    build();
}

Text::Options QV_Label::measuringText() const {
    Text::Options text{
        .text = options_.text, .font = options_.font, .fontSize = options_.fontSize, .align = options_.align};
    // A height limit needs the wrapped text; for `text_width` alone the text is measured
    // unwrapped.
    if (options_.text_height) text.width = options_.width;
    if (options_.embossedText) text.emboss = options_.embossedColor;
    return text;
}

Size QV_Label::measure() const {
    return hasLimits() ? Text::measure(measuringText()) : Size{};
}

void QV_Label::fit() {
    TextLimits limits{.height = options_.text_height};
    if (!options_.text_height) limits.width = options_.text_width;
    // Where no size fits, the font drops to 1 rather than staying too large.
    options_.fontSize = largestFittingSize(measuringText(), limits).value_or(1);
}

void QV_Label::build() {
    cleanChildren();
    if (hasLimits()) fit();
    Group& holder = options_.blur ? static_cast<Group&>(add<Snapshot>({kBlurPass, kBlurPass})) : *this;
    text_ = holder.add<Text>({.text = options_.text,
                              .font = options_.font,
                              .fontSize = options_.fontSize,
                              .width = options_.width,
                              .height = options_.height,
                              .align = options_.align,
                              .color = options_.color});
    if (options_.embossedText) text_->setEmboss(options_.embossedColor);
    text_->setAnchor(options_.anchorX, options_.anchorY).setRotation(options_.rotateText);
    // A label built while inactive gets no touch handling, and switching it on again does not add
    // it; that takes another build.
    if (options_.callBack && active_) makeLink();
}

void QV_Label::makeLink() {
    if (options_.underline) {
        const Box box = text_->localBounds();
        underline_ = add<Line>({{{box.left, box.bottom + 2}, {box.right + 4, box.bottom + 3}}, options_.color});
    }
    const auto release = [this] {
        // The colour goes back before the callback runs, so nothing here touches the label after
        // the callback.
        paintLink(options_.color);
        if (active_) options_.callBack();
    };
    touch_handler(*text_, {.touchStart = [this] { paintLink(options_.highLightColor); },
                           .touchEnd = release,
                           .touchCancel = [this] { paintLink(options_.color); }});
}

void QV_Label::paintLink(Color color) {
    text_->setColor(color);
    if (underline_) underline_->setColor(color);
}

QV_Label& QV_Label::setText(std::string text) {
    // Read before build(), which replaces the text object.
    const double oldWidth = text_->width();
    options_.text = std::move(text);
    build();
    // A centred text grows to both sides, so half the growth is added to x: from 100 to 140 wide,
    // it moves 20 to the right.
    setX(x() + (text_->width() - oldWidth) / 2);
    return *this;
}

QV_Label& QV_Label::setTextColor(Color color) {
    options_.color = color;
    text_->setColor(color);
    return *this;
}

}  // namespace tessavo
