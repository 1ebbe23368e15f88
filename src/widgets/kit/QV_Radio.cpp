/*
 * Stacks one group per option, an image with its text, and shows the selection by swapping the
 * images' files. A touch takes the focus when it begins and selects when it is over; setValue()
 * then stores the number and repaints all images through showSelection(). The position in
 * `images_` plus one is the option's number, so images must be added in the order of the texts.
 */
#include "widgets/kit/QV_Radio.h"

#include "platform/device/log.h"
#include "platform/input/input.h"

namespace tessavo {

QV_Radio::QV_Radio(Options options) : Container({options.width, options.height}), options_(std::move(options)) {
    for (const std::string& text : options_.text) addOption(text);
    showSelection();
}

void QV_Radio::addOption(const std::string& text) {
    auto& option = add<Group>();
    auto& image = option.add<Rect>({options_.imageWidth, options_.imageHeight});
    images_.emplace_back(image);
    const int number = static_cast<int>(images_.size());
    image.onTouch([this, &image, number](const TouchEvent& event) { return handleTouch(image, number, event); });

    const Size room = placeText(option.add<Text>(
        {.text = text, .font = options_.font, .fontSize = options_.fontSize, .color = options_.textColor}));
    // The origin is the area's centre, hence the half taken off. With a width of 400 and options
    // that take 120, the first stands at -80 and the second at 40.
    if (options_.alignment == Alignment::Horizontal) {
        option.setX(number * room.width - width() / 2);
    } else {
        option.setY(number * room.height - height() / 2);
    }
}

Size QV_Radio::placeText(Node& text) const {
    // From the image's centre to the near edge of a text beside it: 45 for an image 50 wide.
    const double beside = options_.imageWidth / 2 + 20;
    const TextLocation location = options_.textLocation;
    if (location == TextLocation::Above || location == TextLocation::Below) {
        text.setLeft(0).setY(location == TextLocation::Above ? -options_.imageHeight : options_.imageHeight);
        return {text.width(), options_.imageHeight + text.height()};
    }
    location == TextLocation::Right ? text.setLeft(beside) : text.setRight(-beside);
    return {text.width() + options_.imageWidth, options_.imageHeight};
}

bool QV_Radio::handleTouch(Node& image, int number, const TouchEvent& event) {
    if (!active_) return false;
    if (event.phase == TouchPhase::Began) input().setFocus(image);
    // Needs the focus taken at the start, so a touch that began elsewhere selects nothing. A touch
    // that ends without the phase `Ended` still selects, but is not reported.
    if (event.isLast() && input().hasFocus(image)) {
        // Selects before the callback, which can therefore already read the new value().
        setValue(number);
        if (event.phase == TouchPhase::Ended) options_.onEnded(number);
    }
    return true;
}

void QV_Radio::setValue(int number) {
    logLine("Handle touch " + std::to_string(number));
    options_.value = number;
    showSelection();
}

void QV_Radio::showSelection() {
    int number = 0;
    for (const auto& image : images_) {
        image->fillImage({++number == options_.value ? options_.imageOn : options_.imageOff});
    }
}

}  // namespace tessavo
