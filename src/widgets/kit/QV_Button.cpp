#include "widgets/kit/QV_Button.h"

#include "framework/QV_Utils/text_metrics.h"

namespace tessavo {
namespace {

// A blink copy rests all but invisible.
constexpr double kBlinkRest = 0.01;

// Where the centre of something `size` long lies when `offset` pushes it towards an edge of `room`.
double placed(double offset, double room, double size) {
    return offset == 0 ? 0 : room / 2 * offset - std::copysign(size / 2, offset);
}

}  // namespace

QV_Button::QV_Button(Options options)
    : ButtonBase("QV_Button",
                 {options.callBack, options.identifier, options.exclusiveTouch, options.passSelectionOnScrollObject}),
      options_(std::move(options)) {
    auto& area = add<Rect>({options_.width, options_.height}).fill(options_.backgroundColor);
    if (options_.background_image) addBackgroundImage();
    shape_ = addShape();
    setTouchArea(area, shape_);
    addCaption();
    QV_Button::showHeld(false);
}

void QV_Button::addBackgroundImage() {
    auto& image = add<Image>(
        {options_.background_image.value_or(""), options_.background_image_width, options_.background_image_height});
    const double x = placed(options_.background_x_pos_offset, options_.width, image.width());
    image.setX(options_.background_image_x.value_or(x));
    image.setY(placed(options_.background_y_pos_offset, options_.height, image.height()));
    backgroundImage_ = image;
}

Shape& QV_Button::addShape() {
    const double radius = options_.image_radius.value_or(options_.width / 2);
    if (options_.image_shape == ImageShape::Circle) return add<Circle>({radius});
    return add<Rect>({options_.width, options_.height, options_.image_shape == ImageShape::RoundedRect ? radius : 0});
}

void QV_Button::addCaption() {
    const Caption& first = options_.line1;
    const Size room{shape_->width() - std::abs(first.offset), shape_->height()};
    const double fontSize = captionFontSize(
        {.text = first.text, .font = first.font, .fontSize = first.fontSize, .align = first.align}, room);
    if (options_.line2) {
        addLine(first, fontSize, -options_.height / 4);
        addLine(*options_.line2, options_.line2->fontSize, options_.height / 4);
    } else {
        addLine(first, fontSize, std::nullopt);
    }
}

void QV_Button::addLine(const Caption& caption, double fontSize, std::optional<double> y) {
    const auto addCopy = [&]() -> Text& {
        auto& text = add<Text>({.text = caption.text,
                                .font = caption.font,
                                .fontSize = fontSize,
                                .width = shape_->width() - std::abs(caption.offset),
                                .align = caption.align,
                                .color = caption.textColor});
        text.setAnchor(0.5, caption.anchorY).setX(caption.offset / 2);
        text.setY(y.value_or(placed(options_.text_y_pos_offset, options_.height, text.height())));
        return text;
    };
    lines_.push_back({addCopy(), addCopy()});
    lines_.back().blink->setAlpha(kBlinkRest);
}

void QV_Button::showHeld(bool held) {
    shape_->fillImage(
        {.file = held ? options_.imageSelected : options_.image, .scaleX = shape_->width(), .blur = held ? 4.0 : 0.0});
    shape_->tint(held ? options_.image_color_selected : options_.image_color);
    if (backgroundImage_) backgroundImage_->setAlpha(held ? 0.4 : 1);
}

void QV_Button::setText(const std::string& line1, const std::optional<std::string>& line2) {
    const auto write = [](const CaptionLine& line, const std::string& text) {
        line.text->setText(text);
        line.blink->setText(text);
    };
    write(lines_.front(), line1);
    if (line2 && lines_.size() > 1) write(lines_.back(), *line2);
}

void QV_Button::set_fill(Color textColor, Color imageColor) {
    lines_.front().text->setColor(textColor);
    if (backgroundImage_) backgroundImage_->tint(imageColor);
}

void QV_Button::setTextColor(Color color) {
    for (const CaptionLine& line : lines_) line.text->setColor(color);
}

void QV_Button::blinkText(Color color) {
    for (const CaptionLine& line : lines_) {
        line.blink->setColor(color).setAlpha(1).to({.alpha = kBlinkRest, .time = 150ms, .easing = Easing::InExpo});
    }
}

}  // namespace tessavo
