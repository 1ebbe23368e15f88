#pragma once

#include <string>

#include "platform/display/node.h"

namespace tessavo {

struct VideoEvent {
    enum class Phase { Ready, Ended, Failed };

    Phase phase = Phase::Ready;
    std::string errorMessage;
};

// A node that plays a video from the web. Playing needs libraries that the app does not load, so whoever wants it links
// "platform/media" and sets `native().outside.makeVideoView`.
class VideoView : public Node {
public:
    struct Options {
        Size size;
        // Each call is an event of its own, and none follows `clean()`.
        Callback<const VideoEvent&> onEvent;
    };

    // Anything but an http(s) address fails.
    virtual void load(const std::string& url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;

    [[nodiscard]] Box localBounds() const override { return anchored(options_.size); }

protected:
    explicit VideoView(Options options) : options_(std::move(options)) {}

    Options options_;
};

}  // namespace tessavo
