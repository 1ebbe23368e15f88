#pragma once

#include "framework/ScreenObject.h"
#include "platform/display/video_view.h"

namespace tessavo {

// A landscape video that fills the upright screen until it ends, fails or is touched. The spinner is up while it loads.
class VideoOverlay : public ScreenObject {
public:
    struct Options {
        std::string url;
    };

    explicit VideoOverlay(const Options& options);

private:
    void handleEvent(const VideoEvent& event);
    void close();

    Handle<VideoView> view_;
    Lifetime loading_ = lifetime().child();
    bool closing_ = false;
};

}  // namespace tessavo
