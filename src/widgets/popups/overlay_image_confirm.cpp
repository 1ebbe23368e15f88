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
    auto& picture = card().add<Image>({options.image.path, options.image.width, options.image.height});
    // Under a long text, as some languages have it, the picture gives way rather than run into the buttons; with no
    // room at all it is left out.
    const double room = face().bottom() - ChoiceButton::kHeight - bodyBottom();
    if (room < picture.height()) picture.setScale(std::max(room, 0.0) / picture.height()).setVisible(room > 0);
    picture.setTop(bodyBottom());
}

}  // namespace tessavo
