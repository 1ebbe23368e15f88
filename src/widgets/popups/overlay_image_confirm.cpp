#include "widgets/popups/overlay_image_confirm.h"

namespace tessavo {

overlay_image_confirm::overlay_image_confirm(Options options)
    : overlay_confirm("overlay_image_confirm",
                      {.title = options.title,
                       .body = options.body,
                       .buttonLeft = options.buttonLeft,
                       .buttonRight = options.buttonRight,
                       .unique_object = options.unique_object,
                       .onClose = options.onClose},
                      {.width = options.width, .height = options.height}, 15) {
    constexpr double kGap = 15;
    auto& picture = card().add<Image>({options.image.path, options.image.width, options.image.height});
    // Under a long text, as some languages have it, the picture gives way rather than run into the buttons.
    const double room = face().bottom() - ChoiceButton::kHeight - bodyBottom() - kGap;
    if (room > 0 && room < picture.height()) picture.setScale(room / picture.height());
    picture.setY(bodyBottom() + kGap + room / 2);
}

}  // namespace tessavo
