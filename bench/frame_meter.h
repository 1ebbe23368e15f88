#pragma once

#include <QCoreApplication>
#include <vector>

#include "platform/display/stage.h"
#include "platform/loop/clock.h"
#include "support/screen_driver.h"
#include "table.h"

namespace tessavo {

// While it lives, paints a frame wherever the window would, and adds the frame's time in milliseconds to `times`. That
// is the painting and all that the thread has done since the frame before: input, replies, building and animating.
// As in the window, a picture that another thread prepares is shown by the frame after it has arrived; the last
// arrivals are awaited at the end, so that their frames are counted too.
class FrameMeter {
public:
    FrameMeter(ScreenDriver& app, std::vector<double>& times) : app_(app), times_(times) {
        app.paint();
        // As after a moment at rest, which the steps before have not painted.
        stage().awaitSparePictures();
        lastFrame_ = threadTime();
        app.onPause = [this] { paintIfChanged(); };
    }
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;
    ~FrameMeter() {
        app_.onPause = {};
        Stage::awaitPictures();
        paintIfChanged();
    }

private:
    void paintIfChanged() {
        // Where the window's event loop would hear that a picture is ready.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        if (!stage().isInvalidated()) return;
        const Duration work = threadTime() - lastFrame_;
        times_.push_back(work.count() + millisecondsFor([this] { app_.paint(ScreenDriver::Pictures::AsTheyArrive); }));
        lastFrame_ = threadTime();
    }

    // Leaves out the waits for the sample server, during which a window would be free to paint.
    static Duration threadTime() { return threadWorkTime(); }

    ScreenDriver& app_;
    std::vector<double>& times_;
    Duration lastFrame_{};
};

}  // namespace tessavo
