/*
 * Plays a video from a web address with Qt's media player and paints it as a node. The player
 * hands frames to a sink, `showFrame` keeps the latest as an image and asks for a repaint, and
 * `draw` fits it into the box. Status changes and errors become events, which reach the listener
 * through a loop timer.
 */
#include "platform/media/system_video.h"

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/device/device.h"
#include "platform/display/canvas.h"
#include "platform/loop/loop.h"
#include "platform/net/http.h"

namespace tessavo {
namespace {

class SystemVideoView final : public VideoView {
public:
    explicit SystemVideoView(Options options) : VideoView(std::move(options)) {
        // The master volume is read once, when the view is made.
        sound_.setVolume(static_cast<float>(device().masterVolume()));
        player_.setAudioOutput(&sound_);
        player_.setVideoSink(&frames_);
        QObject::connect(&frames_, &QVideoSink::videoFrameChanged, &receiver_,
                         [this](const QVideoFrame& frame) { showFrame(frame); });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &receiver_,
                         [this](QMediaPlayer::MediaStatus status) { follow(status); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &receiver_,
                         [this](QMediaPlayer::Error, const QString& why) { fail(why.toStdString()); });
    }

    void load(const std::string& url) override {
        // Cleared for every address, so that each load can report Ready or Failed anew.
        ready_ = failed_ = false;
        if (!isWebAddress(url)) return fail("Not an http or https address");
        player_.setSource(QUrl(toQt(url)));
    }

    void play() override {
        // After a failure this does nothing until the next `load` clears the flag.
        if (!failed_) player_.play();
    }
    void pause() override { player_.pause(); }

private:
    void follow(QMediaPlayer::MediaStatus status) {
        const bool loaded = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
        // A video may pass through both states, and return to them after buffering, but Ready is
        // reported once per load.
        if (loaded && !std::exchange(ready_, true)) report({VideoEvent::Phase::Ready});
        if (status == QMediaPlayer::EndOfMedia) report({VideoEvent::Phase::Ended});
    }

    void fail(std::string why) {
        // Only the first failure of a load is reported, as one problem may raise several errors.
        if (!std::exchange(failed_, true)) report({VideoEvent::Phase::Failed, std::move(why)});
    }

    // Through the loop, since a listener may well clean the view, and the player must not die inside its own signal.
    void report(const VideoEvent& event) {
        // The event is captured by value, since the caller's is gone by the time the timer runs.
        loop().after(lifetime(), 0ms, [this, event] { options_.onEvent(event); });
    }

    void showFrame(const QVideoFrame& frame) {
        // An invalid frame carries no picture, so the last one stays on view.
        if (!frame.isValid()) return;
        picture_ = frame.toImage();
        invalidate();
    }

    void draw(const Canvas& canvas) const override {
        const QRectF box = toQt(localBounds());
        QPainter& painter = canvas.begin();
        painter.fillRect(box, Qt::black);
        if (picture_.isNull()) return;
        // A 1920 x 1080 picture in a 400 x 400 box becomes 400 x 225, which leaves black bars of
        // 87.5 above and below.
        QRectF fitted({}, QSizeF(picture_.size()).scaled(box.size(), Qt::KeepAspectRatio));
        fitted.moveCenter(box.center());
        painter.drawImage(fitted, picture_);
    }

    QImage picture_;
    bool ready_ = false;
    bool failed_ = false;
    QVideoSink frames_;
    QAudioOutput sound_;
    QMediaPlayer player_;
    // Brings signals over from the player's threads. It goes first, so a dying player is not heard.
    QObject receiver_;
};

}  // namespace

std::unique_ptr<VideoView> makeSystemVideoView(VideoView::Options options) {
    return std::make_unique<SystemVideoView>(std::move(options));
}

}  // namespace tessavo
