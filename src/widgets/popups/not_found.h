#pragma once

#include "widgets/popups/overlay_image_confirm.h"

namespace tessavo {

// Tells the user that a search or a lookup found nothing. `bodyKey` is the translation key of the reason.
inline void showNotFound(ScreenObject& owner, std::string_view bodyKey) {
    auto& card =
        owner.open<overlay_image_confirm>({.title = QVG.translate("not_found"),
                                           .body = QVG.translate(bodyKey),
                                           .buttonRight = QVG.translate("ok"),
                                           .width = 500,
                                           .height = 540,
                                           .image = {"app_source_folder/images/notfound_graphic.png", 213, 303}});
    card.show();
}

}  // namespace tessavo
