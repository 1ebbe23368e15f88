#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "platform/display/matrix.h"
#include "platform/display/transition.h"
#include "platform/input/events.h"

namespace tessavo {

class Group;
struct Canvas;

// Anything on the screen. A node is owned by its group; everyone else holds a `Handle`, or a reference for as long as
// they know that it has not been cleaned.
class Node {
public:
    // Answers whether it has consumed the event; if not, the event travels on to what lies below.
    using TouchListener = std::function<bool(const TouchEvent&)>;
    using PointListener = std::function<bool(Point)>;

    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Takes the node off the screen and ends all that was started on it. Its memory goes when the current event has
    // returned, so a node may clean itself in a callback. A second call does nothing.
    void clean() { lifetime_.end(); }
    [[nodiscard]] bool alive() const { return lifetime_.alive(); }
    [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

    [[nodiscard]] Group* parent() const { return parent_; }
    Node& toFront();
    Node& toBack();

    // The place of the node's origin in its group. A shape lies around its origin as its anchor says (centred at
    // first); the children of a group are placed relative to the group's origin.
    [[nodiscard]] double x() const { return values_[kX]; }
    [[nodiscard]] double y() const { return values_[kY]; }
    [[nodiscard]] Point position() const { return {x(), y()}; }
    Node& setX(double x) { return set(kX, x); }
    Node& setY(double y) { return set(kY, y); }
    Node& setPosition(double x, double y) { return setX(x).setY(y); }
    Node& setPosition(Point place) { return setPosition(place.x, place.y); }
    Node& setAnchor(double anchorX, double anchorY);

    [[nodiscard]] double xScale() const { return values_[kXScale]; }
    [[nodiscard]] double yScale() const { return values_[kYScale]; }
    [[nodiscard]] double rotation() const { return values_[kRotation]; }
    [[nodiscard]] double alpha() const { return values_[kAlpha]; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    Node& setScale(double scale) { return setScale(scale, scale); }
    Node& setScale(double xScale, double yScale) { return set(kXScale, xScale).set(kYScale, yScale); }
    Node& setRotation(double degrees) { return set(kRotation, degrees); }
    Node& setAlpha(double alpha) { return set(kAlpha, std::clamp(alpha, 0.0, 1.0)); }
    Node& setVisible(bool visible);
    // Whether the node and every group above it are visible and not fully transparent.
    [[nodiscard]] bool isShown() const;

    // The node's own size, before it is scaled or turned. A group is as large as its children.
    [[nodiscard]] virtual Box localBounds() const = 0;
    [[nodiscard]] double width() const { return localBounds().width(); }
    [[nodiscard]] double height() const { return localBounds().height(); }

    // Layout by edges, in the group's coordinates: `body.setTop(title.bottom() + 20)`.
    [[nodiscard]] Box bounds() const { return matrix().map(localBounds()); }
    [[nodiscard]] double left() const { return bounds().left; }
    [[nodiscard]] double right() const { return bounds().right; }
    [[nodiscard]] double top() const { return bounds().top; }
    [[nodiscard]] double bottom() const { return bounds().bottom; }
    [[nodiscard]] double centerX() const { return bounds().center().x; }
    [[nodiscard]] double centerY() const { return bounds().center().y; }
    Node& setLeft(double edge) { return setX(x() + edge - left()); }
    Node& setRight(double edge) { return setX(x() + edge - right()); }
    Node& setTop(double edge) { return setY(y() + edge - top()); }
    Node& setBottom(double edge) { return setY(y() + edge - bottom()); }
    Node& setCenterX(double center) { return setX(x() + center - centerX()); }
    Node& setCenterY(double center) { return setY(y() + center - centerY()); }

    [[nodiscard]] Point toScreen(Point local) const { return screenMatrix().map(local); }
    [[nodiscard]] Point toLocal(Point onScreen) const { return screenMatrix().unmap(onScreen); }
    [[nodiscard]] Box screenBounds() const { return screenMatrix().map(localBounds()); }
    [[nodiscard]] bool contains(Point onScreen) const { return localBounds().contains(toLocal(onScreen)); }

    // `card.to({.scale = 1, .time = 300ms, .easing = Easing::OutQuad, .onComplete = ...})`
    Lifetime to(Transition transition);
    // Leaves the node where its transitions have taken it so far.
    void stopTransitions() { transitions_.end(); }

    // A node has one listener of each kind, and a listener may replace itself. A group hears what its children
    // leave. A tap is a separate event after the touch: consuming touches does not keep taps from what lies below.
    Node& onTouch(TouchListener listener);
    Node& onTap(Callback<> action);
    Node& onTapAt(PointListener listener);
    // The listener gets the distance to scroll by.
    Node& onWheel(PointListener listener);
    // Consumes touches and the mouse wheel.
    Node& swallowTouches();
    // Consumes touches, taps and the mouse wheel.
    Node& swallowInput();
    // Lets the node be hit although it is invisible or at alpha 0. A clear fill alone never keeps it from being hit.
    Node& setHitTestable(bool hitTestable = true);

    // All nodes in memory, for finding leaks.
    static std::size_t count();

protected:
    Node();

    // Paints the node; the canvas is in the node's own coordinates.
    virtual void draw(const Canvas& canvas) const = 0;
    // Whether painting the node would be wasted.
    [[nodiscard]] virtual bool isOutside(const Canvas& canvas) const;
    // Whether the node leaves nothing of what lies below it to be seen on the canvas. A "no" is always safe.
    [[nodiscard]] bool fills(const Canvas& canvas, int depth) const;
    // The whole pixels, if any, in which the node leaves nothing of what lies below it to be seen. Groups look `depth`
    // levels down at most. Nothing is always safe, and so is less than all.
    [[nodiscard]] virtual std::optional<Box> opaqueArea(const Canvas& /*canvas*/, int /*depth*/) const {
        return std::nullopt;
    }
    // What painting the node leaves in `area`, in the canvas's pixels: nothing, one opaque colour all over it, or
    // anything else. "Anything else" is always safe.
    enum class Cover { Nothing, Plain, Other };
    [[nodiscard]] virtual Cover coverOf(const Canvas& canvas, const Box& area) const;
    // Answers whether `local` hits the node, having added whatever it hits inside the node, topmost first.
    virtual bool hit(Point local, std::vector<Handle<Node>>& hits);

    // The box that painting the node may reach: its own, and what strokes and tall letters add beyond it.
    [[nodiscard]] virtual Box paintedBounds() const;
    // The same in pixels, for a node painted with `toPixels`.
    [[nodiscard]] virtual Box paintedPixels(const Matrix& toPixels) const { return toPixels.map(paintedBounds()); }
    // The pixels of the window's last frame that painting the node would change now, with those that it left there
    // when it was last painted. Nothing when it paints nothing.
    [[nodiscard]] virtual std::optional<Box> reach(const Matrix& toPixels) const;
    // Whether the node's pixels are worked out as one, rather than as those of its children.
    [[nodiscard]] virtual bool isPaintedAsOne() const { return true; }
    // Whether a transition is changing the node's scale now.
    [[nodiscard]] bool isBeingScaled() const { return scalings_ > 0; }
    // When the first transition that changes the node's scale begins, and when the last has ended or been stopped.
    virtual void startedScaling() const {}
    virtual void stoppedScaling() const {}

    // A box of that size around the origin, as the anchor places it.
    [[nodiscard]] Box anchored(Size size) const;
    // Asks for a new frame, which repaints where the node was and where it is now.
    void invalidate() const;

private:
    friend class Group;
    friend class Input;
    friend class Stage;
    enum Property { kX, kY, kXScale, kYScale, kRotation, kAlpha, kPropertyCount };

    Node& set(Property property, double value);
    void start(const Lifetime& running, const Transition& transition);
    [[nodiscard]] Matrix matrix() const;
    [[nodiscard]] Matrix screenMatrix() const;
    [[nodiscard]] bool isPainted() const { return visible_ && alpha() > 0; }
    [[nodiscard]] Canvas enter(const Canvas& outer) const;
    void paint(const Canvas& outer) const;
    // Invalidates the node even while it is being cleaned, as long as the groups above it are shown; `isMove` where its
    // place changes.
    void damage(bool isMove = false) const;
    // The matrix from `group` to the window's pixels, as painting works it out; `clip` narrows to the boxes that clip
    // what lies inside them on the way down.
    static Matrix toWindow(const Group& group, const Matrix& toFrame, std::optional<Box>& clip);
    bool collectHits(Point inParent, std::vector<Handle<Node>>& hits);

    Group* parent_ = nullptr;
    std::array<double, kPropertyCount> values_{0, 0, 1, 1, 0, 1};
    // For each property, the number of the transition that may move it.
    std::array<std::uint32_t, kPropertyCount> movedBy_{};
    int scalings_ = 0;  // The transitions that are changing the node's scale now.
    Point anchor_{0.5, 0.5};
    bool visible_ = true;
    bool hitTestable_ = false;
    TouchListener touchListener_;
    PointListener tapListener_;
    PointListener wheelListener_;
    Lifetime transitions_;
    // Where the node's own pixels went in the window's last frame that painted it.
    mutable std::optional<Box> painted_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
