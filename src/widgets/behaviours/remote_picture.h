#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// The round picture of an account or a tag, cached in the temporary folder. It is not seen until there is something to
// show: the cached copy, the download, or the placeholder after a failure.
class RemotePicture : public Group {
public:
    struct Options {
        std::string url;  // Without one, only the ring is seen.
        std::string fileName;
        double radius = 52;
        bool force_update = false;
        Millis fadeIn = 100ms;
        std::optional<Color> ring;  // Lays the account ring over the rim; give the colour of the ground.
    };

    explicit RemotePicture(const Options& options);

    [[nodiscard]] Shape& circle() const { return circle_; }

private:
    Shape& circle_;
};

}  // namespace tessavo
