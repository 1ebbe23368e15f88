#include "platform/display/stage.h"

#include <QImage>
#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/display/bands.h"
#include "platform/display/canvas.h"
#include "platform/display/pictures.h"
#include "platform/loop/clock.h"
#include "platform/loop/loop.h"
#include "platform/loop/workers.h"

namespace tessavo {
namespace {

// A canvas on which `area` fills `pixels`.
Canvas canvasFor(QPainter& painter, const Box& area, const Box& pixels) {
    painter.setRenderHints(kPaintHints);
    const double scale = pixels.width() / area.width();
    const Point shift{pixels.left - area.left * scale, pixels.top - area.top * scale};
    return {painter, {scale, 0, 0, scale, shift}, pixels, scale};
}

// A frame over which something is shown paints the scene from a picture of it, as long as the scene stays as it was.
// Making that picture paints all of the scene, which pays only where a frame repaints much of it anyway.
constexpr double kLeastBackdropShare = 0.5;
// Where less of what a picture of the scene shows has changed, that part is painted again into it.
constexpr double kMostMendedShare = 0.5;
// A picture of a scene under a cover that hides it whole is painted in so many shares of its rows, one for each frame.
constexpr int kBackdropShares = 3;
// So much of the app's thread's time since the frame before, of a frame's 8 ms at 120 Hz, leaves the painting of what
// it has built to the next frame.
constexpr std::chrono::nanoseconds kMostWorkBeforePainting = std::chrono::milliseconds(2);
// A frame that paints the pictures of zooms ahead of the one that shows them begins no more of them after so long, and
// so many frames in a row may do that.
constexpr std::chrono::nanoseconds kMostLayerTimeAhead = std::chrono::milliseconds(5);
constexpr int kMostFramesForLayers = 3;
constexpr int kMostFramesWaiting = 4;

// Whether the frame's pixels are the device's own.
bool isPixelForPixel(QPainter& painter) {
    painter.save();
    painter.setTransform({});
    const bool isPlain = painter.deviceTransform().isIdentity();
    painter.restore();
    return isPlain;
}

}  // namespace

struct Stage::Backdrop {
    QImage picture;
    QRect pixels;  // Where it lies on the frame.
    Box frame;
    std::size_t parts = 0;              // The parts of the scenes' layer that it shows, from the bottom.
    const Node* above = nullptr;        // The one part above them, painted over the picture in each frame.
    std::vector<const Node*> overlays;  // Those that it shows too, from the bottom; only where it shows all parts.
    std::uint64_t sceneChanges = 0;
    std::uint64_t topSceneChanges = 0;  // Where it shows the topmost part too.
    std::uint64_t wholeRepaints = 0;
    // Where what it shows has changed since it was painted, in the frame's pixels; nothing where that is all hidden.
    std::optional<Box> changed;
    // The rows painted so far, from the top; the frame that first shows it paints the rest.
    int paintedRows = 0;
    bool isLast = false;  // Shown by the frame that follows the last of what lay over it, and let go after that.
    // Copied from the device for the frame that is being painted, which then shows it but where it has been mended.
    bool isOnDevice = false;
    std::optional<Box> mended;
};

struct Stage::SparePicture {
    QImage picture;
    std::optional<Job<QImage>> ready;

    static Job<QImage> blank(QSize size, QImage::Format format) {
        return Job<QImage>(
            [size, format] {
                QImage made(size, format);
                made.fill(0);
                return made;
            },
            Queue::Last);
    }

    // Has one of that size made ready, unless it is.
    void prepare(QSize size, QImage::Format format) {
        if (picture.size() == size && picture.format() == format) return;
        picture = {};
        if (!ready) ready.emplace(blank(size, format));
    }

    // Nothing while one of that size is being made ready.
    QImage take(QSize size, QImage::Format format) {
        const auto fits = [&](const QImage& spare) { return spare.size() == size && spare.format() == format; };
        if (fits(picture)) return std::exchange(picture, {});
        picture = {};
        if (ready && ready->isReady()) {
            // Taken from the job first, so that the picture is its own and is not copied when it is painted.
            QImage made = std::exchange(ready, std::nullopt)->get();
            if (fits(made)) return made;
        }
        if (!ready) ready.emplace(blank(size, format));
        return {};
    }
};

Stage::Stage(Size content, Screen screen)
    : content_(content), screen_(screen), sparePicture_(std::make_unique<SparePicture>()) {
    isBuilt_ = true;
    startThreads();
}

Stage::~Stage() {
    onNeedsPaint = {};
    loop().dispatch([this] { root_.clean(); });
    forgetPictures();
}

void Stage::setScreen(Screen screen) {
    screen_ = screen;
    invalidate();
    loop().dispatch([this] { resized.dispatch(); });
}

double Stage::pixelScale() const {
    return std::min(screen_.size.width / content_.width, screen_.size.height / content_.height);
}

Box Stage::visibleArea() const {
    // The side that fits is the content's own, free of rounding errors.
    const Size pixels = screen_.size;
    return Box::around({content_.width / 2, content_.height / 2},
                       {std::max(content_.width, pixels.width * content_.height / pixels.height),
                        std::max(content_.height, pixels.height * content_.width / pixels.width)});
}

Insets Stage::safeInsets() const {
    const Insets& pixels = screen_.safeInsets;
    const double scale = pixelScale();
    return {pixels.top / scale, pixels.left / scale, pixels.bottom / scale, pixels.right / scale};
}

void Stage::invalidate() {
    ++wholeRepaints_;
    const bool isNews = !isInvalidated_ || !repaintsAll_;
    isInvalidated_ = repaintsAll_ = true;
    if (isNews) onNeedsPaint();
}

void Stage::repaint(const Box& pixels, bool isBelowTop, const Node* overlay, const Node* moved) {
    const Box area = pixels.intersected(frame_);
    if (area.width() <= 0 || area.height() <= 0) return;
    if (moved && !move_) {
        // Before it moves: where the last frame showed it. Only a group that a box clips can be moved on the device.
        const auto* clip = dynamic_cast<const Container*>(moved->parent());
        const Matrix toClip = clip ? toFrame_ * clip->screenMatrix() : Matrix{};
        move_ = Move{
            .node = *moved,
            .parent = moved->parent(),
            .before = toFrame_ * moved->screenMatrix(),
            .reach = clip && toClip.isUpright() ? toClip.map(clip->localBounds()).grown(1).intersected(frame_) : area,
            .isMovable = clip && toClip.isUpright() && dynamic_cast<const Group*>(moved)};
    }
    const auto note = [&](std::optional<Box>& changed, const std::vector<const Node*>& overlays) {
        if (isBelowTop || (overlay && !overlays.empty() &&
                           (overlay == &overlayLayer_ || std::ranges::find(overlays, overlay) != overlays.end())))
            changed = changed ? changed->united(area) : area;
    };
    if (backdrop_) note(backdrop_->changed, backdrop_->overlays);
    if (onDevice_) note(changedOnDevice_, onDevice_->overlays);
    const bool wasInvalidated = std::exchange(isInvalidated_, true);
    if (moved && move_->isMovable && move_->node.get() == moved) {
        // Where the frame moves its pixels, those inside it are found where they will be. Where it paints it all
        // instead, the places of those that it does not paint again no longer matter, as the box clips them.
        const Point shift = (toFrame_ * moved->screenMatrix()).shift - move_->before.shift;
        const Point noted{std::round(shift.x), std::round(shift.y)};
        if (noted != move_->noted) notePixelsMoved(*moved, noted - move_->noted);
        move_->noted = noted;
        if (move_->reach.contains(area)) {
            if (!wasInvalidated) onNeedsPaint();
            return;
        }
        move_->reach = move_->reach.united(area);
        return onNeedsPaint();
    }
    if (changed_ && changed_->contains(area)) {
        if (!wasInvalidated) onNeedsPaint();
        return;
    }
    changed_ = changed_ ? changed_->united(area) : area;
    onNeedsPaint();
}

std::optional<Box> Stage::changedPixels() const {
    if (repaintsAll_) return std::nullopt;
    if (move_) return changed_ ? changed_->united(move_->reach) : move_->reach;
    return changed_.value_or(Box{});
}

bool Stage::needsPaint() const {
    return isInvalidated_ || picturesPending();
}

void Stage::awaitsPicture(const Node& node) {
    if (std::ranges::find(awaitingPictures_, Handle<const Node>(node)) == awaitingPictures_.end())
        awaitingPictures_.emplace_back(node);
}

void Stage::picturesArrived() {
    ++arrivals_;
    // Those whose picture is still on its way leave it out again and wait on.
    for (const auto& node : std::exchange(awaitingPictures_, {})) {
        if (node) node->invalidate();
    }
}

void Stage::awaitPictures() {
    const bool wasWaiting = picturesPending();
    tessavo::awaitPictures();
    // As when they arrive on their own: the frames that left them out repainted only a part of the window.
    if (wasWaiting && exists()) current().picturesArrived();
}

void Stage::awaitSparePictures() const {
    if (sparePicture_->ready) sparePicture_->ready->get();
}

void Stage::paint(QPainter& painter, const Box& pixels) {
    paint(painter, pixels, pixels, false);
}

bool Stage::paintChanges(QPainter& painter, const Box& pixels, const Box& lost, Pace pace) {
    const bool isLost = lost.width() > 0 && lost.height() > 0;
    const std::chrono::nanoseconds now = threadWorkTime();
    const bool isBuilt = std::exchange(hasGrown_, false);
    const int layerFrames = std::exchange(framesForLayers_, 0);
    // The device still shows the last frame, which the next one then paints over. After one that waits for the work
    // since the last frame, a few more may wait to paint the pictures of zooms that have just begun, so that the frame
    // that first shows them does little more than stretch them, or the picture of the scene under what changes over it;
    // no more than a few in a row wait.
    const int waited = std::exchange(framesWaited_, 0);
    isAfterBuilding_ = std::exchange(hasWaitedForBuilding_, false);
    const bool mayWait =
        pace == Pace::AfterBuilding && isInvalidated_ && !isLost && pixels == frame_ && waited < kMostFramesWaiting;
    const auto wait = [&] {
        framesWaited_ = waited + 1;
        workSince_ = threadWorkTime();
        onNeedsPaint();
        return false;
    };
    // A frame that follows much building waits, and so does the one after it where much work has come meanwhile, such
    // as reading the replies that a new page asked for.
    const bool isBusy = now - workSince_ >= kMostWorkBeforePainting;
    if (mayWait && isBusy && ((isBuilt && waited == 0) || (isAfterBuilding_ && waited == 1))) {
        hasWaitedForBuilding_ = true;
        return wait();
    }
    if (mayWait && layerFrames < kMostFramesForLayers && paintLayersAhead(painter, pixels)) {
        framesForLayers_ = layerFrames + 1;
        return wait();
    }
    zoomsBegun_ = std::exchange(zoomsLater_, {});
    ++frames_;
    const bool isWhole = repaintsAll_ || pixels != frame_;
    std::optional<Box> area = std::exchange(changed_, std::nullopt);
    const std::optional<Move> move = std::exchange(move_, std::nullopt);
    if (isLost) onDevice_.reset();
    repaintsAll_ = false;
    frame_ = pixels;
    toFrame_ = canvasFor(painter, visibleArea(), pixels).toPixels;
    const std::optional<Box> moved = move && !isWhole && !isLost ? moveOnDevice(painter, *move, area) : std::nullopt;
    if (moved) {
        area = moved;
    } else if (move) {
        area = area ? area->united(move->reach) : move->reach;
    }
    // A picture of the scene under what changes over it, made in this frame, is likewise painted by frames of their
    // own, unless the frame before waited for something else than what had been built, or this one moves pixels on
    // the device.
    const int backdropFrames = std::exchange(framesForBackdrop_, 0);
    if (mayWait && !moved && backdropFrames < kMostFramesForLayers &&
        (isAfterBuilding_ || (!move && (waited == 0 || backdropFrames > 0))))
        backdropDeadline_ = std::chrono::steady_clock::now() + kMostLayerTimeAhead;
    if (isLost) area = area ? area->united(lost) : lost;
    if (isWhole) area = pixels;
    const Box inside = area ? area->intersected(pixels) : Box{};
    if (inside.width() > 0 && inside.height() > 0) {
        paint(painter, pixels, inside, true);
    } else {
        isInvalidated_ = false;
    }
    backdropDeadline_.reset();
    if (std::exchange(isWaitingForBackdrop_, false)) {
        // The next one paints the changes of both, all over the frame, as they lie in the picture.
        repaintsAll_ = isInvalidated_ = true;
        onDevice_.reset();
        framesForBackdrop_ = backdropFrames + 1;
        return wait();
    }
    workSince_ = threadWorkTime();
    return true;
}

bool Stage::paintLayersAhead(QPainter& painter, const Box& pixels) {
    const auto start = std::chrono::steady_clock::now();
    bool isPainted = false;
    bool isLeft = false;
    for (const Handle<const Node>& begun : std::exchange(zoomsBegun_, {})) {
        const auto* group = static_cast<const Group*>(begun.get());
        if (!group || !group->isBeingScaled()) continue;
        // Only one that the frame paints by itself, not as a part of a picture of a group above it.
        std::vector<const Node*> chain;
        for (const Node* node = group; node; node = node->parent()) chain.push_back(node);
        if (chain.back() != &root_) continue;
        std::vector<Canvas> downwards{canvasFor(painter, visibleArea(), pixels)};
        downwards.back().isFrame = true;
        bool isShown = true;
        for (std::size_t i = chain.size() - 1; i-- > 0 && isShown;) {
            const Node& node = *chain[i];
            isShown = node.isPainted() && (i == 0 || !node.isPaintedAsOne());
            downwards.push_back(node.enter(downwards.back()));
        }
        if (!isShown || group->isOutside(downwards.back())) continue;
        const Group::Ahead ahead = group->paintLayerAhead(downwards.back(), start + kMostLayerTimeAhead);
        if (ahead == Group::Ahead::Later) {
            zoomsLater_.push_back(begun);
            continue;
        }
        isPainted |= ahead != Group::Ahead::None;
        // What is still to be painted is painted in the next frame, which may wait for it too.
        if (ahead == Group::Ahead::InPart) {
            zoomsBegun_.push_back(begun);
            isLeft = true;
        }
    }
    return isPainted && (isLeft || std::chrono::steady_clock::now() - start >= kMostWorkBeforePainting);
}

std::optional<Box> Stage::moveOnDevice(QPainter& painter, const Move& move, const std::optional<Box>& changed) const {
    // Where no more than this share of the box that clips the group is to be painted, moving the rest pays.
    constexpr double kMostPaintedShare = 0.6;
    const Node* node = move.node.get();
    const QImage* device = deviceImage(painter);
    const bool isPlain = isPixelForPixel(painter);
    if (!node || node->parent() != move.parent || !move.isMovable || !device || !isPlain) return std::nullopt;
    // By whole pixels along one axis, unscaled.
    const Matrix now = toFrame_ * node->screenMatrix();
    const Point shift = now.shift - move.before.shift;
    const QPoint by(qRound(shift.x), qRound(shift.y));
    const auto isNear = [](double one, double other) { return std::abs(one - other) < 1e-6; };
    if (!now.isUpright() || !move.before.isUpright() || !isNear(now.a, move.before.a) ||
        !isNear(now.d, move.before.d) || !isNear(shift.x, by.x()) || !isNear(shift.y, by.y()) ||
        (by.x() != 0) == (by.y() != 0))
        return std::nullopt;
    // The groups above it, each painted directly, with the canvas inside each, from its parent up to the stage.
    std::vector<const Group*> groups;
    for (const Group* above = node->parent(); above; above = above->parent()) {
        if (!above->isPainted() || above->isPaintedAsOne()) return std::nullopt;
        groups.push_back(above);
    }
    if (groups.back() != &root_) return std::nullopt;
    std::vector<Canvas> downwards{canvasFor(painter, visibleArea(), frame_)};
    for (std::size_t i = groups.size() - 1; i-- > 0;) downwards.push_back(groups[i]->enter(downwards.back()));
    const auto inside = [&](std::size_t level) -> const Canvas& { return downwards[groups.size() - 1 - level]; };
    // The pixels that the boxes around it clip it to.
    QRect box = snapped(frame_, frame_);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!dynamic_cast<const Container*>(groups[i])) continue;
        if (!inside(i).toPixels.isUpright()) return std::nullopt;
        box &= snapped(inside(i).toPixels.map(groups[i]->localBounds()), frame_);
    }
    const QRect kept = box & box.translated(by);
    if (kept.isEmpty()) return std::nullopt;
    const Box area = boxOf(box);
    // What comes into view.
    QRect painted = box;
    if (by.y() < 0) painted.setTop(kept.bottom() + 1);
    if (by.y() > 0) painted.setBottom(kept.top() - 1);
    if (by.x() < 0) painted.setLeft(kept.right() + 1);
    if (by.x() > 0) painted.setRight(kept.left() - 1);
    // Under it, one colour all over the box, or nothing but the black of the stage.
    const auto indexOf = [](const Group& group, const Node* child) {
        std::size_t index = 0;
        while (&group.child(index) != child) ++index;
        return index;
    };
    bool isCovered = false;
    QRect over;
    const Node* child = node;
    for (std::size_t level = 0; level < groups.size(); child = groups[level++]) {
        const Group& group = *groups[level];
        const std::size_t index = indexOf(group, child);
        for (std::size_t i = index; i-- > 0 && !isCovered;) {
            const Node& below = group.child(i);
            if (!below.isPainted()) continue;
            const Node::Cover cover = below.coverOf(below.enter(inside(level)), area);
            if (cover == Node::Cover::Other) return std::nullopt;
            isCovered = cover == Node::Cover::Plain;
        }
        for (std::size_t i = index + 1; i < group.numChildren(); ++i) {
            const Node& above = group.child(i);
            if (above.isPainted()) addPaintedIn(above, above.enter(inside(level)), area, over);
        }
    }
    // Whatever lies over it is painted again, and so is where its pixels would be moved to.
    over &= box;
    painted |= over | (over.translated(by) & box);
    // What else has changed in the box is painted where it is moved to as well.
    if (changed) painted |= (covered(*changed) & box).translated(by) & box;
    if (1.0 * painted.width() * painted.height() > kMostPaintedShare * box.width() * box.height()) return std::nullopt;
    movePixels(const_cast<QImage&>(*device), kept.translated(-by), by);
    return changed ? changed->united(boxOf(painted)) : boxOf(painted);
}

void Stage::notePixelsMoved(const Node& node, Point by) {
    if (node.painted_) {
        Box& painted = *node.painted_;
        painted = {painted.left + by.x, painted.top + by.y, painted.right + by.x, painted.bottom + by.y};
    }
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) notePixelsMoved(group->child(i), by);
    }
}

void Stage::addPaintedIn(const Node& node, const Canvas& canvas, const Box& area, QRect& pixels) {
    const auto* group = dynamic_cast<const Group*>(&node);
    if (!group || group->isPaintedAsOne()) {
        if (node.coverOf(canvas, area) == Node::Cover::Nothing) return;
        if (const auto reach = node.reach(canvas.toPixels); reach && reach->overlaps(area))
            pixels |= covered(reach->intersected(area));
        return;
    }
    for (std::size_t i = 0; i < group->numChildren(); ++i) {
        const Node& child = group->child(i);
        if (child.isPainted()) addPaintedIn(child, child.enter(canvas), area, pixels);
    }
}

void Stage::paint(QPainter& painter, const Box& pixels, const Box& area, bool isFrame) {
    isInvalidated_ = false;
    painter.save();
    Canvas canvas = canvasFor(painter, visibleArea(), pixels);
    canvas.isFrame = isFrame;
    const QRect all = area == pixels ? snapped(pixels, pixels) : covered(area) & snapped(pixels, pixels);
    if (area != pixels) canvas.clip = boxOf(all);
    canvas.beginInPixels().setClipRect(all);
    const std::optional<std::size_t> shown = isFrame ? shownOnDevice(pixels) : std::nullopt;
    // Counted before the frame is painted, since a node that asks for another frame while it is painted changes it.
    OnDevice painted{.frame = pixels,
                     .sceneChanges = sceneChanges_,
                     .topSceneChanges = topSceneChanges_,
                     .wholeRepaints = wholeRepaints_,
                     .overlays = {}};
    for (std::size_t i = 0; i < overlayLayer_.numChildren(); ++i) painted.overlays.push_back(&overlayLayer_.child(i));
    const QImage* backdrop = isFrame ? backdropFor(painter, pixels, canvas) : nullptr;
    if (isWaitingForBackdrop_) {
        painter.restore();
        return;
    }
    if (backdrop) {
        // Where it has just been copied from the device, that still shows it but for what has been mended in it.
        const std::optional<QRect> copied =
            std::exchange(backdrop_->isOnDevice, false)
                ? std::optional(backdrop_->mended ? covered(*backdrop_->mended) : QRect())
                : std::nullopt;
        // It shows the overlays below those that are painted over it.
        paintOverlaysOver(canvas, backdrop_->overlays.size(), Group::kOnTop, [&](const Canvas& where) {
            const QRect part = covered(where.clip) & backdrop_->pixels & copied.value_or(backdrop_->pixels);
            if (!part.isEmpty())
                copyInBands(where, part.topLeft(), *backdrop, part.translated(-backdrop_->pixels.topLeft()));
            if (backdrop_->above) backdrop_->above->paint(static_cast<const Node&>(sceneLayer_).enter(where));
        });
    } else if (shown) {
        // Such as the first frame of a page that opens over the scene: only what has come over them is painted.
        paintOverlays(canvas, *shown, Group::kOnTop);
    } else {
        paintOverlaysOver(canvas, 0, Group::kOnTop, [&](const Canvas& where) {
            if (!sceneLayer_.fills(where, -1)) painter.fillRect(covered(where.clip), Qt::black);
            static_cast<const Node&>(sceneLayer_).paint(where);
        });
    }
    static_cast<const Node&>(systemLayer_).paint(canvas);
    painter.restore();
    if (backdrop_ && backdrop_->isLast) {
        backdrop_.reset();
        *sparePicture_ = {};
    }
    if (!isFrame) return;
    onDevice_ = isShowing(systemLayer_) ? std::nullopt : std::optional(std::move(painted));
    changedOnDevice_.reset();
    // Over a page, whatever comes next, such as a pop-up, is mostly painted over a picture of it, which then costs a
    // copy of the device, on memory made ready meanwhile.
    const QImage* device = deviceImage(painter);
    if (onDevice_ && !backdrop_ && device && isShowing(overlayLayer_))
        sparePicture_->prepare(snapped(pixels, pixels).size(), device->format());
}

bool Stage::isShowing(const Group& layer) {
    for (std::size_t i = 0; i < layer.numChildren(); ++i) {
        if (layer.child(i).isPainted()) return true;
    }
    return false;
}

std::optional<std::size_t> Stage::shownOnDevice(const Box& pixels) const {
    if (!onDevice_ || onDevice_->frame != pixels || onDevice_->sceneChanges != sceneChanges_ ||
        onDevice_->topSceneChanges != topSceneChanges_ || onDevice_->wholeRepaints != wholeRepaints_)
        return std::nullopt;
    const std::vector<const Node*>& overlays = onDevice_->overlays;
    if (lowestChangedOverlay_ < overlays.size() || !overlaysBeginWith(overlays)) return std::nullopt;
    return overlays.size();
}

bool Stage::overlaysBeginWith(const std::vector<const Node*>& overlays) const {
    if (overlayLayer_.numChildren() < overlays.size()) return false;
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        if (&overlayLayer_.child(i) != overlays[i]) return false;
    }
    return true;
}

void Stage::paintOverlaysOver(const Canvas& canvas, std::size_t first, std::size_t end, const auto& paintBelow) const {
    if (const auto hidden = hiddenByOverlays(canvas, first, end)) {
        // Where an overlay hides much of what lies below, such as a page that zooms open over the scene, that is
        // painted around it alone.
        if (!hidden->contains(canvas.clip)) paintAround(canvas, *hidden, paintBelow);
    } else {
        paintBelow(canvas);
    }
    paintOverlays(canvas, first, end);
}

void Stage::paintOverlays(const Canvas& canvas, std::size_t first, std::size_t end) const {
    const Node& overlays = overlayLayer_;
    if (first == 0 && end == Group::kOnTop) return overlays.paint(canvas);
    if (overlays.isPainted()) overlayLayer_.drawChildren(overlays.enter(canvas), first, end);
}

std::optional<Box> Stage::hiddenByOverlays(const Canvas& canvas, std::size_t first, std::size_t end) const {
    // Painting what lies below in strips is worth it only where the overlays hide much of it.
    constexpr double kLeastHiddenShare = 0.25;
    const auto size = [](const Box& box) { return box.width() * box.height(); };
    const std::optional<Box> hidden = overlayLayer_.largestOpaqueArea(canvas, -1, first, end);
    if (!hidden || !hidden->overlaps(canvas.clip)) return std::nullopt;
    const Box inside = hidden->intersected(canvas.clip);
    if (size(inside) < kLeastHiddenShare * size(canvas.clip)) return std::nullopt;
    return inside;
}

bool Stage::sceneChanged(const Node* part) {
    const std::size_t parts = sceneLayer_.numChildren();
    const bool isTop = parts >= 2 && part == &sceneLayer_.child(parts - 1);
    (isTop ? topSceneChanges_ : sceneChanges_)++;
    return !isTop;
}

void Stage::overlayChanged(const Node* part) {
    std::size_t index = 0;
    while (part && index < lowestChangedOverlay_ && &overlayLayer_.child(index) != part) ++index;
    lowestChangedOverlay_ = std::min(lowestChangedOverlay_, index);
}

const QImage* Stage::backdropFor(QPainter& painter, const Box& pixels, const Canvas& canvas) {
    const std::uint64_t changesTwoBefore = std::exchange(lastButOneSceneChanges_, lastSceneChanges_);
    const std::uint64_t changesBefore = std::exchange(lastSceneChanges_, sceneChanges_);
    const std::uint64_t topChangesBefore = std::exchange(lastTopSceneChanges_, topSceneChanges_);
    const std::size_t changedOverlay = std::exchange(lowestChangedOverlay_, Group::kOnTop);
    const std::size_t changedOverlayBefore = std::exchange(lastChangedOverlay_, changedOverlay);
    // The frame's pixels are the device's own, so that a copy of the picture is pixel for pixel.
    const bool isPlain = isPixelForPixel(painter);
    const std::size_t parts = sceneLayer_.numChildren();
    // What changes lies over the scene: the overlays, or the topmost part of the scenes' layer.
    const bool isTopChanging = parts >= 2 && topChangesBefore != topSceneChanges_;
    const bool isOverScene = isShowing(overlayLayer_) || isShowing(systemLayer_);
    if (!isPlain || (parts < 2 && !isOverScene)) {
        // Where what lay over the scene has just gone, the picture still shows the scene for what it uncovers.
        if (isPlain && backdrop_ && backdrop_->frame == pixels && backdrop_->wholeRepaints == wholeRepaints_ &&
            backdrop_->overlays.empty() && parts == backdrop_->parts && readyBackdrop(pixels)) {
            backdrop_->above = nullptr;
            backdrop_->isLast = true;
            return &backdrop_->picture;
        }
        backdrop_.reset();
        *sparePicture_ = {};
        return nullptr;
    }
    const auto hidesScene = [&] {
        const Node& top = sceneLayer_.child(parts - 1);
        return parts >= 2 && top.fills(top.enter(static_cast<const Node&>(sceneLayer_).enter(canvas)), 0);
    };
    const std::size_t overlays = overlayLayer_.numChildren();
    // Where the device shows a page over what the picture does, such as one that has come to rest over the scene,
    // under something that has just opened over it, a copy of the device takes its place.
    const auto size = [](const Box& box) { return box.width() * box.height(); };
    const auto isPageOver = [&](std::size_t first, std::size_t end) {
        const std::optional<Box> page = overlayLayer_.largestOpaqueArea(canvas, -1, first, end);
        return page && size(page->intersected(canvas.clip)) >= kLeastBackdropShare * size(pixels);
    };
    if (backdrop_ && !backdrop_->above && isOverScene && onDevice_ &&
        onDevice_->overlays.size() > backdrop_->overlays.size() &&
        isPageOver(backdrop_->overlays.size(), onDevice_->overlays.size())) {
        std::unique_ptr<Backdrop> before = std::move(backdrop_);
        sparePicture_->picture = std::move(before->picture);
        if (!backdropFromDevice(painter, pixels, canvas) && !sparePicture_->picture.isNull()) {
            before->picture = std::move(sparePicture_->picture);
            backdrop_ = std::move(before);
        }
    }
    if ((backdrop_ || (isOverScene && backdropFromDevice(painter, pixels, canvas))) && backdrop_->frame == pixels &&
        backdrop_->wholeRepaints == wholeRepaints_) {
        const bool isSame =
            !backdrop_->overlays.empty()
                ? parts == backdrop_->parts && backdrop_->topSceneChanges == topSceneChanges_ &&
                      overlaysBeginWith(backdrop_->overlays)
            : backdrop_->above
                ? parts == backdrop_->parts + 1 && &sceneLayer_.child(backdrop_->parts) == backdrop_->above
                : parts == backdrop_->parts && backdrop_->topSceneChanges == topSceneChanges_;
        // A topmost part that hides the scene in this frame, such as a veil that has not begun to lift, leaves the
        // picture for a frame that shows it, but for a third more of its rows.
        if (isSame && backdrop_->above && hidesScene()) {
            if (readyBackdrop(pixels, backdrop_->pixels.height() / kBackdropShares)) return nullptr;
        } else if (isSame && backdropDeadline_ && backdrop_->paintedRows < backdrop_->pixels.height()) {
            if (readyBackdrop(pixels, 0)) return paintBackdropAhead() ? &backdrop_->picture : nullptr;
        } else if (isSame && readyBackdrop(pixels)) {
            return &backdrop_->picture;
        }
    }
    if (backdrop_) sparePicture_->picture = std::move(backdrop_->picture);
    backdrop_.reset();
    if (!isTopChanging && !isOverScene) return nullptr;
    // Only for a scene that has stayed as it was since the frame before, under something that changes: with the
    // overlays below the lowest one that has changed in the last two frames, where the whole scene has stayed as it
    // was. What has just changed often goes on changing, such as a page that has started to zoom.
    // A scene that has just changed after it had stayed as it was, under a topmost part that hides it whole, such as
    // one built under the veil of a change of scenes, is painted into the picture at once, its upper third in this
    // frame, which shows only what lies over it and mostly has read the scene's first replies, a third more in each
    // frame that the veil still hides it whole, and the rest in the frame that begins to lift that.
    const std::size_t below = isTopChanging ? 0 : std::min({changedOverlay, changedOverlayBefore, overlays});
    // So is a scene that has just been built, which mostly stays as it is from then on, where the frame may wait.
    const bool isUnderCover = isTopChanging && changesTwoBefore == changesBefore && hidesScene();
    const bool isJustBuilt = isAfterBuilding_ && backdropDeadline_;
    if ((changesBefore != sceneChanges_ && !isUnderCover && !isJustBuilt) ||
        size(canvas.clip) < kLeastBackdropShare * size(pixels) || hiddenByOverlays(canvas, below, Group::kOnTop))
        return nullptr;
    const QRect whole = snapped(pixels, pixels);
    const QPaintDevice* device = painter.device();
    // Meanwhile the frames paint directly.
    QImage picture = sparePicture_->take(whole.size(), device->devType() == QInternal::Image
                                                           ? static_cast<const QImage*>(device)->format()
                                                           : QImage::Format_RGB32);
    if (picture.isNull()) return nullptr;
    // Its changes are counted before it is painted, since a node that asks for another frame changes it.
    const std::size_t shown = isTopChanging ? parts - 1 : parts;
    auto backdrop = std::make_unique<Backdrop>(Backdrop{.pixels = whole,
                                                        .frame = pixels,
                                                        .parts = shown,
                                                        .above = shown < parts ? &sceneLayer_.child(shown) : nullptr,
                                                        .overlays = {},
                                                        .sceneChanges = sceneChanges_,
                                                        .topSceneChanges = topSceneChanges_,
                                                        .wholeRepaints = wholeRepaints_});
    for (std::size_t i = 0; i < below; ++i) backdrop->overlays.push_back(&overlayLayer_.child(i));
    // What changes while it is painted is noted on it.
    backdrop_ = std::move(backdrop);
    backdrop_->picture = std::move(picture);
    if (isUnderCover) {
        backdrop_->paintedRows = whole.height() / kBackdropShares;
        paintBackdrop(backdrop_->picture, {whole.left(), whole.top(), whole.width(), backdrop_->paintedRows});
        return nullptr;
    }
    if (backdropDeadline_) return paintBackdropAhead() ? &backdrop_->picture : nullptr;
    backdrop_->paintedRows = whole.height();
    paintBackdrop(backdrop_->picture, whole);
    return &backdrop_->picture;
}

bool Stage::readyBackdrop(const Box& pixels, std::optional<int> rows) {
    Backdrop& backdrop = *backdrop_;
    const QRect& whole = backdrop.pixels;
    if (backdrop.sceneChanges != sceneChanges_ || backdrop.changed) {
        const std::optional<Box> changed = std::exchange(backdrop.changed, std::nullopt);
        const QRect part =
            changed ? covered(*changed) & QRect(whole.left(), whole.top(), whole.width(), backdrop.paintedRows)
                    : QRect();
        if (1.0 * part.width() * part.height() > kMostMendedShare * pixels.width() * pixels.height()) return false;
        backdrop.sceneChanges = sceneChanges_;
        if (!part.isEmpty()) paintBackdrop(backdrop.picture, part);
    }
    const int end = std::min(whole.height(), rows ? backdrop.paintedRows + *rows : whole.height());
    if (backdrop.paintedRows < end) {
        const QRect rest(whole.left(), whole.top() + backdrop.paintedRows, whole.width(), end - backdrop.paintedRows);
        backdrop.paintedRows = end;
        paintBackdrop(backdrop.picture, rest);
    }
    return true;
}

bool Stage::paintBackdropAhead() {
    constexpr int kBands = 8;
    Backdrop& backdrop = *backdrop_;
    const QRect& whole = backdrop.pixels;
    const int band = std::max(1, (whole.height() + kBands - 1) / kBands);
    const auto start = std::chrono::steady_clock::now();
    while (backdrop.paintedRows < whole.height() && std::chrono::steady_clock::now() < *backdropDeadline_) {
        const int end = std::min(whole.height(), backdrop.paintedRows + band);
        paintBackdrop(backdrop.picture,
                      {whole.left(), whole.top() + backdrop.paintedRows, whole.width(), end - backdrop.paintedRows});
        backdrop.paintedRows = end;
    }
    isWaitingForBackdrop_ =
        backdrop.paintedRows < whole.height() || std::chrono::steady_clock::now() - start >= kMostWorkBeforePainting;
    return !isWaitingForBackdrop_;
}

bool Stage::backdropFromDevice(QPainter& painter, const Box& pixels, const Canvas& canvas) {
    const auto size = [](const Box& box) { return box.width() * box.height(); };
    const QImage* device = deviceImage(painter);
    const QRect whole = snapped(pixels, pixels);
    if (!device || !onDevice_ || onDevice_->frame != pixels || onDevice_->wholeRepaints != wholeRepaints_ ||
        onDevice_->topSceneChanges != topSceneChanges_ || !device->rect().contains(whole) ||
        size(canvas.clip) < kLeastBackdropShare * size(pixels) ||
        (changedOnDevice_ && size(*changedOnDevice_) > kMostMendedShare * size(pixels)))
        return false;
    // Only the overlays that it showed may lie below those that have come since.
    const std::vector<const Node*>& shown = onDevice_->overlays;
    if (overlayLayer_.numChildren() <= shown.size() || !overlaysBeginWith(shown) ||
        hiddenByOverlays(canvas, shown.size(), Group::kOnTop))
        return false;
    QImage picture = sparePicture_->take(whole.size(), device->format());
    if (picture.isNull()) return false;
    copyPixels(*device, whole, picture, {});
    backdrop_ = std::make_unique<Backdrop>(Backdrop{.picture = std::move(picture),
                                                    .pixels = whole,
                                                    .frame = pixels,
                                                    .parts = sceneLayer_.numChildren(),
                                                    .above = nullptr,
                                                    .overlays = shown,
                                                    .sceneChanges = onDevice_->sceneChanges,
                                                    .topSceneChanges = topSceneChanges_,
                                                    .wholeRepaints = wholeRepaints_,
                                                    .changed = changedOnDevice_,
                                                    .paintedRows = whole.height(),
                                                    .isOnDevice = true,
                                                    .mended = changedOnDevice_});
    return true;
}

void Stage::paintBackdrop(QImage& picture, const QRect& part) const {
    const Backdrop& backdrop = *backdrop_;
    const QRect& whole = backdrop.pixels;
    QPainter onPicture(&picture);
    onPicture.setWindow(whole);
    onPicture.setViewport(0, 0, whole.width(), whole.height());
    Canvas onBackdrop = canvasFor(onPicture, visibleArea(), backdrop.frame);
    onBackdrop.isFrame = true;
    if (part != whole) onBackdrop.clip = boxOf(part);
    onBackdrop.beginInPixels().setClipRect(part);
    paintOverlaysOver(onBackdrop, 0, backdrop.overlays.size(), [&](const Canvas& where) {
        if (!sceneLayer_.fills(where, -1)) onPicture.fillRect(covered(where.clip), Qt::black);
        const Canvas inside = static_cast<const Node&>(sceneLayer_).enter(where);
        for (std::size_t i = 0; i < backdrop.parts; ++i) sceneLayer_.child(i).paint(inside);
    });
}

bool Stage::savePicture(const std::string& path) {
    QImage picture(qRound(screen_.size.width), qRound(screen_.size.height), QImage::Format_RGB32);
    QPainter painter(&picture);
    // A picture is not a frame: it waits for all that it shows.
    for (bool isFirst = true; isFirst || picturesPending(); isFirst = false) {
        awaitPictures();
        paint(painter, {0, 0, screen_.size.width, screen_.size.height});
    }
    painter.end();
    return picture.save(toQt(path));
}

bool Stage::savePicture(const Node& node, const std::string& path) const {
    const Box area = node.bounds();
    const Box pixels{0, 0, area.width() * pixelScale(), area.height() * pixelScale()};
    QImage picture(snapped(pixels, pixels).size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return false;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (bool isFirst = true; isFirst || picturesPending(); isFirst = false) {
        awaitPictures();
        picture.fill(Qt::transparent);
        node.paint(canvasFor(painter, area, pixels));
    }
    painter.end();
    return picture.save(toQt(path));
}

}  // namespace tessavo
