/*
 * Keeps a node's properties, transitions and listeners, and turns changes into repaints. Setters
 * report to damage(), which walks up the parents, counts the change on groups painted as one and
 * hands the stage the window pixels concerned. Painting goes downwards: paint() derives a canvas
 * for the node with enter(), skips what lies outside the clip and calls the virtual draw(). Hit
 * testing also goes downwards, unmapping the point into each node's own coordinates. Transitions
 * write through set(), so an animated step is reported just as a direct change is.
 */
#include "platform/display/node.h"

#include "platform/display/canvas.h"
#include "platform/display/group.h"
#include "platform/display/stage.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

std::size_t nodesInMemory = 0;
std::uint32_t transitionsStarted = 0;

// Strokes and tall letters reach beyond the bounds.
constexpr double kOverhang = 12;

}  // namespace

Node::Node() {
    ++nodesInMemory;
    // The parent owns the node, so at the end of the lifetime release() takes it out and the loop
    // gets the ownership. A node without a parent is left to its owner.
    lifetime_.onEnd([this] {
        if (parent_) loop().freeLater(parent_->release(*this));
    });
}

Node::~Node() {
    --nodesInMemory;
}

std::size_t Node::count() {
    return nodesInMemory;
}

Node& Node::toFront() {
    if (parent_) parent_->insert(*this);
    return *this;
}

Node& Node::toBack() {
    if (parent_) parent_->insert(*this, 0);
    return *this;
}

Node& Node::set(Property property, double value) {
    // A figure that went wrong must not take the rest of the layout with it.
    if (!std::isfinite(value) || values_[property] == value) return *this;
    const bool isMove = property == kX || property == kY;
    // Reported before and after the change, since both the old and the new place need painting:
    // for x from 10 to 50, the box at 10 and the one at 50.
    if (alive()) damage(isMove);
    values_[property] = value;
    if (alive()) damage(isMove);
    return *this;
}

Node& Node::setAnchor(double anchorX, double anchorY) {
    anchor_ = {anchorX, anchorY};
    invalidate();
    return *this;
}

Node& Node::setVisible(bool visible) {
    if (visible == visible_) return *this;
    // damage() passes over a node that isn't painted, so hiding has to be reported before the flag
    // changes and showing after it.
    invalidate();
    visible_ = visible;
    invalidate();
    return *this;
}

bool Node::isShown() const {
    return alive() && isPainted() && (!parent_ || parent_->isShown());
}

void Node::invalidate() const {
    if (alive()) damage();
}

void Node::damage(bool isMove) const {
    if (!Stage::exists() || !isPainted()) return;
    // A picture that is worked out as one is worked out again.
    // The layer of the stage that the node lies in, and its part of that layer.
    const Node* layer = this;
    const Node* part = nullptr;
    // Stops below the topmost group. For a row in a list in the scene layer under the root,
    // `layer` ends as the scene layer and `part` as the list; for a layer itself, `part` stays
    // null.
    for (const Group* above = parent_; above; above = above->parent_) {
        if (above->isPaintedAsOne()) ++above->changes_;
        if (!above->parent_) break;
        part = layer;
        layer = above;
    }
    Stage& stage = Stage::current();
    // Only what lies on the stage counts, and a change to all of it counts for each layer.
    if (stage.isBuilt_ && (layer == &stage.overlayLayer_ || this == &stage.root_)) stage.overlayChanged(part);
    const bool isInScene =
        stage.isBuilt_ && (layer == &stage.sceneLayer_ || this == &stage.root_) && stage.sceneChanged(part);
    // The layers have been told of the change by now; returning here saves only the search for the
    // pixels.
    if (stage.repaintsAll()) return;
    // What lies inside a picture that is worked out as one, such as a blurred one, changes all of that picture.
    const Node* changed = this;
    const Node* top = this;
    // The outermost group painted as one wins, as each one found replaces the last. An ancestor
    // that has ended or isn't painted means that nothing shows.
    for (const Group* above = parent_; above; above = above->parent_) {
        if (!above->alive() || !above->isPainted()) return;
        if (above->isPaintedAsOne()) changed = above;
        top = above;
    }
    if (top != &stage.root_) return;
    // A change to the overlays' layer itself changes all of them.
    const Node* overlay = this == &stage.overlayLayer_ ? this : layer == &stage.overlayLayer_ ? part : nullptr;
    // What the boxes around it clip away is not on the window, such as a row that has scrolled out of its list.
    std::optional<Box> clip;
    const Matrix toPixels =
        (changed->parent_ ? toWindow(*changed->parent_, stage.toFrame_, clip) : stage.toFrame_) * changed->matrix();
    std::optional<Box> pixels = changed->reach(toPixels);
    if (pixels && clip) pixels = pixels->intersected(*clip);
    // It counts as a plain move only if the node's own picture shifts; inside a group painted as
    // one, the group's picture changes instead.
    if (pixels) stage.repaint(*pixels, isInScene, overlay, isMove && changed == this ? this : nullptr);
}

// Recurses to the topmost group first, so `clip` shrinks from the outside in. It stays empty as
// long as no group on the way clips.
Matrix Node::toWindow(const Group& group, const Matrix& toFrame, std::optional<Box>& clip) {
    const Matrix toPixels = (group.parent_ ? toWindow(*group.parent_, toFrame, clip) : toFrame) * group.matrix();
    if (const auto box = group.clipOf(toPixels)) clip = clip ? clip->intersected(*box) : *box;
    return toPixels;
}

Box Node::paintedBounds() const {
    return localBounds().grown(kOverhang);
}

// Takes in the pixels that paint() last noted, so that the old picture is painted over even when
// the new one is smaller or elsewhere.
std::optional<Box> Node::reach(const Matrix& toPixels) const {
    const Box now = paintedPixels(toPixels);
    return painted_ ? now.united(*painted_) : now;
}

// A size of 200 by 60 with the anchor at (0.5, 0.5) gives -100, -30, 100, 30; with (0, 0), the box
// starts at the origin.
Box Node::anchored(Size size) const {
    return {-size.width * anchor_.x, -size.height * anchor_.y, size.width * (1 - anchor_.x),
            size.height * (1 - anchor_.y)};
}

Matrix Node::matrix() const {
    return Matrix::placing(position(), xScale(), yScale(), rotation());
}

Matrix Node::screenMatrix() const {
    return parent_ ? parent_->screenMatrix() * matrix() : matrix();
}

Lifetime Node::to(Transition transition) {
    // Each transition hangs on this shared lifetime, itself a child of the node's, so they can be
    // ended together; once ended, it is made anew here.
    if (!transitions_.alive()) transitions_ = lifetime_.child();
    Lifetime running = transitions_.child();
    if (transition.tag) running.endWith(*transition.tag);
    if (transition.delay > 0ms) {
        loop().after(running, transition.delay, [this, running, transition] { start(running, transition); });
    } else if (running.alive()) {
        start(running, transition);
    }
    return running;
}

void Node::start(const Lifetime& running, const Transition& transition) {
    // The order must match Property, as the index is cast to it below. A single axis goes before
    // the common scale: scale 2 with xScale 3 gives 3 and 2.
    const std::array<std::optional<double>, kPropertyCount> targets{
        transition.x,
        transition.y,
        transition.xScale ? transition.xScale : transition.scale,
        transition.yScale ? transition.yScale : transition.scale,
        transition.rotation,
        transition.alpha};
    // The latest transition to claim a property keeps it. If number 8 takes x from number 7,
    // number 7 still moves y.
    const std::uint32_t number = ++transitionsStarted;
    for (int i = 0; i < kPropertyCount; ++i) {
        if (targets[i]) movedBy_[i] = number;
    }
    if (targets[kXScale] || targets[kYScale]) {
        // A group that is painted from a picture of itself while it is scaled looks a little otherwise from the start.
        if (scalings_++ == 0) {
            startedScaling();
            if (isPaintedAsOne()) invalidate();
        }
        // Overlapping scalings are counted, so the group hears of the first start and the last end
        // only, also when a transition is stopped early.
        running.onEnd([this] {
            if (--scalings_ == 0) stoppedScaling();
        });
    }

    // A custom easing gets the elapsed time, the whole time, the start and the difference: halfway
    // through 400 from 100 to 300, that is (200, 400, 100, 200).
    const auto valueAt = [easing = transition.easing, custom = transition.customEasing,
                          time = static_cast<double>(transition.time.count())](double progress, double from,
                                                                               double to) {
        return custom ? custom(progress * time, time, from, to - from) : std::lerp(from, to, ease(easing, progress));
    };
    const auto step = [this, number, targets, valueAt, from = values_](double progress) {
        for (int i = 0; i < kPropertyCount; ++i) {
            if (movedBy_[i] != number) continue;
            // An easing may overshoot its target, which alpha must not: 1.1 becomes 1.
            const double value = valueAt(progress, from[i], targets[i].value_or(from[i]));
            set(static_cast<Property>(i), i == kAlpha ? std::clamp(value, 0.0, 1.0) : value);
        }
    };
    // The lifetime ends first, so onComplete finds the transition over and can start another.
    const auto finish = [running, onComplete = transition.onComplete] {
        running.end();
        onComplete();
    };
    animate(running, {.time = transition.time, .onProgress = step, .onComplete = finish});
}

Node& Node::onTouch(TouchListener listener) {
    touchListener_ = std::move(listener);
    return *this;
}

Node& Node::onTap(Callback<> action) {
    return onTapAt([action = std::move(action)](Point) {
        action();
        return true;
    });
}

Node& Node::onTapAt(PointListener listener) {
    tapListener_ = std::move(listener);
    return *this;
}

Node& Node::onWheel(PointListener listener) {
    wheelListener_ = std::move(listener);
    return *this;
}

// A node has one listener of each kind, so this replaces those set for touches and the wheel
// before, and later ones replace these.
Node& Node::swallowTouches() {
    return onTouch([](const TouchEvent&) { return true; }).onWheel([](Point) { return true; });
}

Node& Node::swallowInput() {
    return swallowTouches().onTap({});
}

Node& Node::setHitTestable(bool hitTestable) {
    hitTestable_ = hitTestable;
    return *this;
}

Canvas Node::enter(const Canvas& outer) const {
    Canvas inner = outer;
    inner.toPixels = outer.toPixels * matrix();
    // Alphas multiply on the way down: 0.5 inside 0.5 paints at 0.25.
    inner.alpha = outer.alpha * alpha();
    return inner;
}

void Node::paint(const Canvas& outer) const {
    if (!isPainted()) return;
    const Canvas canvas = enter(outer);
    if (isOutside(canvas)) return;
    // Noted for reach(), and only when painting a frame, as other canvases say nothing about the
    // window's pixels.
    if (canvas.isFrame && isPaintedAsOne()) painted_ = paintedPixels(canvas.toPixels);
    draw(canvas);
}

bool Node::fills(const Canvas& canvas, int depth) const {
    const auto area = opaqueArea(canvas, depth);
    return area && area->contains(canvas.clip);
}

// Judges by the painted box, overhang included, so it may answer Other where the node leaves the
// area's pixels untouched.
Node::Cover Node::coverOf(const Canvas& canvas, const Box& area) const {
    return paintedPixels(canvas.toPixels).overlaps(area) ? Cover::Other : Cover::Nothing;
}

bool Node::isOutside(const Canvas& canvas) const {
    return !paintedPixels(canvas.toPixels).overlaps(canvas.clip);
}

// The node's handle follows those that hit() has added. A node scaled to 0 isn't hit, as unmap()
// then gives a point infinitely far away. True means hit, even if no listener was there to be
// added.
bool Node::collectHits(Point inParent, std::vector<Handle<Node>>& hits) {
    if ((!isPainted() && !hitTestable_) || !hit(matrix().unmap(inParent), hits)) return false;
    if (touchListener_ || tapListener_ || wheelListener_) hits.emplace_back(*this);
    return true;
}

// Tests the bounds without the overhang that painting allows for.
bool Node::hit(Point local, std::vector<Handle<Node>>& /*hits*/) {
    return localBounds().contains(local);
}

}  // namespace tessavo
