#pragma once

namespace tessavo {

// The physics of scrolling along one axis: dragging against a rubber band, coasting and springing back.
// The offset rests between 0 and a limit; times are in milliseconds.
class ScrollAxis {
public:
    [[nodiscard]] double offset() const { return offset_; }
    [[nodiscard]] bool isCoasting() const;

    void jumpTo(double offset);
    void drag(double distance, double elapsed, double limit, bool bounce);
    // Keeps the speed of the drag, unless the finger has rested for `idle`.
    void release(double idle);
    // Moves on by itself; answers false once it has come to rest.
    bool coast(double elapsed, double limit, bool bounce);

private:
    double offset_ = 0;
    double speed_ = 0;
    double unmeasured_ = 0;  // Distance dragged in no measurable time.
};

}  // namespace tessavo
