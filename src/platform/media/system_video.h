#pragma once

#include <memory>

#include "platform/display/video_view.h"

namespace tessavo {

// A video view on the system's player. The picture keeps its proportions, on black.
std::unique_ptr<VideoView> makeSystemVideoView(VideoView::Options options);

}  // namespace tessavo
