/*
 * Loads a video below the screen at a tenth of its size and slides it in once the player reports
 * that it is ready. A touch, a failure and the end of the film all lead to close(), which may be
 * called repeatedly but acts once, and which cleans the object only after the view has slid out.
 */
#include "widgets/popups/video_overlay.h"

#include "framework/QV_Utils/activity_indicator.h"
#include "platform/device/log.h"
#include "platform/device/native.h"
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {
namespace {

constexpr std::string_view kClassName = "VideoOverlay";
constexpr Millis kSlide = 200ms;
constexpr double kSmall = 0.1;
// Indexed by the value of VideoEvent::Phase, so the order has to follow that enum.
constexpr std::array<std::string_view, 3> kPhaseNames{"ready", "ended", "failed"};

double belowScreen() {
    return QV_Defaults.ScreenHeight + 20;
}

}  // namespace

VideoOverlay::VideoOverlay(const Options& options) : ScreenObject(kClassName) {
    const auto onTouch = [this](const TouchEvent&) {
        close();
        return true;
    };
    add<QV_ScreenCover>({.dark = 0.5, .color = kWhite, .callBack = onTouch});
    setActivityIndicator(true, kClassName);
    loading_.onEnd([] { setActivityIndicator(false, kClassName); });

    const auto& makeView = native().outside.makeVideoView;
    if (!makeView) {
        // Put off so that the constructor has returned before close() cleans the object. With no
        // view_ there is no slide to wait for.
        after(0ms, [this] { handleEvent({VideoEvent::Phase::Failed, "Videos cannot be played here."}); });
        return;
    }
    // Width and height are swapped because the view is turned by 90 degrees: on a 640 by 960
    // screen it is made 960 by 640.
    view_ = adopt(makeView({.size = {QV_Defaults.ScreenHeight, QV_Defaults.ScreenWidth},
                            .onEvent = [this](const VideoEvent& event) { handleEvent(event); }}));
    view_->setRotation(90).setScale(kSmall).setPosition(QV_Defaults.ScreenCenterX, belowScreen());
    view_->load(options.url);
    view_->play();
}

void VideoOverlay::handleEvent(const VideoEvent& event) {
    logLine("Event phase: " + std::string(kPhaseNames.at(static_cast<std::size_t>(event.phase))));
    // An event that arrives during the slide out must not raise an alert or slide the view in
    // again.
    if (closing_) return;
    if (event.phase == VideoEvent::Phase::Failed) native().showAlert("Error!", event.errorMessage);
    if (event.phase != VideoEvent::Phase::Ready) return close();
    loading_.end();
    view_->to({.y = QV_Defaults.ScreenCenterY, .scale = 1, .time = kSlide});
}

void VideoOverlay::close() {
    if (std::exchange(closing_, true)) return;
    loading_.end();
    if (!view_) return clean();
    const auto finish = [this] {
        view_->pause();
        clean();
    };
    view_->to({.y = belowScreen(), .scale = kSmall, .time = kSlide, .onComplete = finish});
}

}  // namespace tessavo
