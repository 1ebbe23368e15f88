#pragma once

#include <ctime>
#include <vector>

#include "support/screen_driver.h"
#include "table.h"

namespace tessavo {

// While it lives, paints a frame wherever the window would, and adds the frame's time in milliseconds to `times`. That
// is the painting and all that the thread has done since the frame before: input, replies, building and animating.
class FrameMeter {
public:
    FrameMeter(ScreenDriver& app, std::vector<double>& times) : app_(app) {
        app.paint();
        lastFrame_ = threadTime();
        app.onPause = [this, &times] {
            if (!stage().needsPaint()) return;
            const Duration work = threadTime() - lastFrame_;
            times.push_back(work.count() + millisecondsFor([this] { app_.paint(); }));
            lastFrame_ = threadTime();
        };
    }
    ~FrameMeter() { app_.onPause = {}; }

private:
    // Leaves out the waits for the sample server, during which a window would be free to paint.
    static Duration threadTime() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    ScreenDriver& app_;
    Duration lastFrame_{};
};

}  // namespace tessavo
