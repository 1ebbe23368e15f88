#include "widgets/behaviours/remote_picture.h"

#include "framework/QV_Utils/remote_image.h"

namespace tessavo {

RemotePicture::RemotePicture(const Options& options) : circle_(add<Circle>({options.radius})) {
    circle_.setAlpha(0);
    if (options.ring) {
        const double size = 2 * options.radius + 6;
        add<Image>({"app_source_folder/images/emptycircle.png", size, size}).tint(*options.ring);
    }
    if (options.url.empty()) return;
    const auto reveal = [this, time = options.fadeIn] {
        if (time > 0ms) {
            circle_.to({.alpha = 1, .time = time});
        } else {
            circle_.setAlpha(1);
        }
    };
    new_remote_image(circle_, {.request = {.url = options.url},
                               .fileName = options.fileName,
                               .folder = Folder::Temporary,
                               .force_update = options.force_update,
                               .listener = reveal});
}

}  // namespace tessavo
