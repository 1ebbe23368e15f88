/*
 * Maps eased progress onto Qt's curves and runs tweens as two parts under one lifetime: a frame
 * listener for the steps and a timer for the end.
 */
#include "platform/loop/tween.h"

#include <QEasingCurve>

#include "platform/loop/loop.h"

namespace tessavo {

double ease(Easing easing, double progress) {
    static_assert(QEasingCurve::InQuad == 1 && QEasingCurve::InBack == 33, "Qt lists four forms of each curve");
    if (easing == Easing::Linear || progress >= 1) return std::clamp(progress, 0.0, 1.0);
    const int index = static_cast<int>(easing) - 1;
    // Skips Qt's fourth form of each curve: OutCubic is 5 here, so index is 4 and the type 1 + 4 +
    // 1 = 6, Qt's OutCubic.
    const auto type = static_cast<QEasingCurve::Type>(QEasingCurve::InQuad + index / 3 * 4 + index % 3);
    return QEasingCurve(type).valueForProgress(progress);
}

Lifetime animate(const Lifetime& owner, Tween tween) {
    Lifetime running = owner.child();
    loop().everyFrame(running,
                      [step = tween.onProgress, easing = tween.easing, time = tween.time, from = loop().now()] {
                          step(ease(easing, std::chrono::duration<double>(loop().now() - from) / std::max(time, 1ms)));
                      });
    // A timer of its own ends the tween on time rather than on the next frame.
    loop().after(running, tween.time, [running, tween] {
        tween.onProgress(1);
        // The last step may have cancelled the tween, and then onComplete must stay silent.
        if (!running.alive()) return;
        running.end();
        tween.onComplete();
    });
    return running;
}

}  // namespace tessavo
