#pragma once

#include "widgets/popups/overlay_confirm.h"

namespace tessavo {

// The confirm card with a picture under its text.
class overlay_image_confirm : public overlay_confirm {
public:
    struct Picture {
        std::string path = "app_source_folder/images/telescope.png";
        double width = 218;
        double height = 352;
    };

    struct Options {
        std::string title = QVG.translate("REMOVE");
        std::string body;
        std::optional<std::string> buttonLeft;
        std::string buttonRight = QVG.translate("yes");
        double width = 300;
        double height = 200;
        Picture image;
        bool unique_object = true;  // Else its id is the bare class name.
        Callback<Choice> onClose;
    };

    explicit overlay_image_confirm(Options options);
};

}  // namespace tessavo
