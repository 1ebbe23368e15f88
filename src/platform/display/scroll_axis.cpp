#include "platform/display/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace tessavo {
namespace {

constexpr double kRubberBand = 0.4;  // The share of a drag that counts beyond the ends.
constexpr double kFastest = 8;
constexpr double kCoasting = 0.1;
constexpr double kResting = 0.02;
constexpr double kFingerRests = 80;

// The times in which a speed, or the distance from an end, falls to about a third.
constexpr double kFriction = 325;
constexpr double kBrake = 25;
constexpr double kSpring = 70;
constexpr double kSpeedMemory = 25;

}  // namespace

bool ScrollAxis::isCoasting() const {
    return std::abs(speed_) > kCoasting;
}

void ScrollAxis::jumpTo(double offset) {
    *this = {};
    offset_ = offset;
}

void ScrollAxis::drag(double distance, double elapsed, double limit, bool bounce) {
    const auto beyond = [&](double offset) { return offset - std::clamp(offset, 0.0, limit); };
    const double finger = offset_ + beyond(offset_) * (1 / kRubberBand - 1) + distance;
    offset_ = finger - beyond(finger) * (bounce ? 1 - kRubberBand : 1);

    unmeasured_ += distance;
    if (elapsed <= 0) return;
    const double speed = std::clamp(unmeasured_ / elapsed, -kFastest, kFastest);
    speed_ = std::lerp(speed, speed_, std::exp(-elapsed / kSpeedMemory));
    unmeasured_ = 0;
}

void ScrollAxis::release(double idle) {
    if (idle > kFingerRests) speed_ = 0;
}

bool ScrollAxis::coast(double elapsed, double limit, bool bounce) {
    constexpr double kStep = 4;  // Small steps make the bounce the same at every frame rate.
    for (elapsed = std::min(elapsed, 1000.0); elapsed > 0; elapsed -= kStep) {
        const double step = std::min(elapsed, kStep);
        offset_ += speed_ * step;
        const double inside = std::clamp(offset_, 0.0, limit);
        speed_ *= std::exp(-step / (offset_ == inside ? kFriction : kBrake));
        offset_ = std::lerp(inside, offset_, bounce ? std::exp(-step / kSpring) : 0);
    }
    const double inside = std::clamp(offset_, 0.0, limit);
    if (std::abs(speed_) > kResting || std::abs(offset_ - inside) > 0.5) return true;
    jumpTo(inside);
    return false;
}

}  // namespace tessavo
