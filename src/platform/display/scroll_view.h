#pragma once

#include <optional>

#include "base/color.h"
#include "base/signal.h"
#include "platform/display/group.h"
#include "platform/display/scroll_axis.h"

namespace tessavo {

// A window, centred on its origin, onto content that scrolls along one axis: by dragging, with momentum and bounce, and
// by the mouse wheel. A drag across that axis goes to the enclosing scroll view that runs that way.
class ScrollView : public Container {
public:
    enum class Direction { Vertical, Horizontal };
    struct Options {
        double width = 0;
        double height = 0;
        Direction direction = Direction::Vertical;
        Color background = kClear;
        double paddingBefore = 0;  // Above, or left of, the content.
        double paddingAfter = 0;
        bool bounce = true;
        Handle<Node> passCrossDragsTo;  // Takes drags across the axis, in place of an enclosing scroll view.
    };

    explicit ScrollView(Options options);

    // What scrolls. Its origin is the view's top left corner: add to this, not to the view itself.
    [[nodiscard]] Group& content() const { return content_; }

    // How far the content reaches. Until this is set, it follows the content's bottom or right edge.
    void setScrollLength(std::optional<double> length);
    [[nodiscard]] double scrollLength() const;

    // How far the view has scrolled, from 0 to `maxOffset()`; while it bounces, a little beyond.
    [[nodiscard]] double offset() const { return axis_.offset(); }
    [[nodiscard]] double maxOffset() const;
    [[nodiscard]] bool isAtEnd() const { return offset() >= maxOffset() - 1; }
    void scrollTo(double offset, Millis time = 0ms);
    void scrollToEnd(Millis time = 0ms) { scrollTo(maxOffset(), time); }

    // A locked view ignores the user; it still takes their touches.
    void setLocked(bool locked) { locked_ = locked; }
    [[nodiscard]] bool isLocked() const { return locked_; }
    [[nodiscard]] Direction direction() const { return options_.direction; }

    // Whether the content is still moving after a fling. A touch should then stop it rather than press anything.
    [[nodiscard]] bool isScrolling() const { return motion_.alive() && axis_.isCoasting(); }

    // The nearest scroll view that `node` lies in.
    static ScrollView* enclosing(const Node& node);

    // The offset has changed, for whatever reason.
    Signal<> scrolled;
    // The user has taken hold of the view, moved it or let go. A turn of the wheel counts as letting go.
    Signal<TouchPhase> userScrolled;

private:
    enum class Drag { None, Undecided, Along };

    bool handleTouch(const TouchEvent& event);
    bool handleWheel(Point distance);
    void follow(const TouchEvent& event);
    [[nodiscard]] ScrollView* crossingView() const;
    void coast();
    // Where the content goes. Moved by the user, it keeps to whole pixels of the screen, so that a frame can move what
    // the one before showed of it; placed by the app, it goes where the offset says once it is there.
    enum class Placing { AtRest, Moving };
    void place(Placing placing = Placing::AtRest);
    // The screen's pixels for each unit that the content moves along the axis; nothing off the stage.
    [[nodiscard]] double pixelsPerUnit() const;
    [[nodiscard]] double along(Point point) const;

    Options options_;
    Group& content_;
    std::optional<double> scrollLength_;
    bool locked_ = false;
    ScrollAxis axis_;
    double placedAt_ = 0;  // The offset that the content was last placed for.
    Lifetime motion_;
    double wheelTarget_ = 0;
    Lifetime wheelMotion_;
    Drag drag_ = Drag::None;
    Point lastFinger_;
    Millis lastMove_{};
};

}  // namespace tessavo
