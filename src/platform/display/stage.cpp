#include "platform/display/stage.h"

#include <vector>

#include "platform/display/canvas.h"
#include "platform/display/pictures.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

// A canvas on which `area` fills `pixels`.
Canvas canvasFor(QPainter& painter, const Box& area, const Box& pixels) {
    painter.setRenderHints(kPaintHints);
    const double scale = pixels.width() / area.width();
    const Point shift{pixels.left - area.left * scale, pixels.top - area.top * scale};
    return {painter, {scale, 0, 0, scale, shift}, pixels, scale};
}

// The parts of `all` outside `hole`, which lies inside it: up to four strips.
std::vector<Box> around(const Box& all, const Box& hole) {
    std::vector<Box> strips;
    const auto add = [&](Box strip) {
        if (strip.width() > 0 && strip.height() > 0) strips.push_back(strip);
    };
    add({all.left, all.top, all.right, hole.top});
    add({all.left, hole.bottom, all.right, all.bottom});
    add({all.left, hole.top, hole.left, hole.bottom});
    add({hole.right, hole.top, all.right, hole.bottom});
    return strips;
}

}  // namespace

Stage::Stage(Size content, Screen screen) : content_(content), screen_(screen) {}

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
    const bool isNews = !isInvalidated_ || !repaintsAll_;
    isInvalidated_ = repaintsAll_ = true;
    if (isNews) onNeedsPaint();
}

void Stage::repaint(const Box& pixels) {
    const Box area = pixels.intersected(frame_);
    if (area.width() <= 0 || area.height() <= 0) return;
    const bool wasInvalidated = std::exchange(isInvalidated_, true);
    if (changed_ && changed_->contains(area)) {
        if (!wasInvalidated) onNeedsPaint();
        return;
    }
    changed_ = changed_ ? changed_->united(area) : area;
    onNeedsPaint();
}

std::optional<Box> Stage::changedPixels() const {
    if (repaintsAll_) return std::nullopt;
    return changed_.value_or(Box{});
}

bool Stage::needsPaint() const {
    return isInvalidated_ || picturesPending();
}

void Stage::picturesArrived() {
    ++arrivals_;
    isInvalidated_ = repaintsAll_ = true;
    onNeedsPaint();
}

void Stage::awaitPictures() {
    const bool wasWaiting = picturesPending();
    tessavo::awaitPictures();
    // As when they arrive on their own: the frames that left them out repainted only a part of the window.
    if (wasWaiting && exists()) current().picturesArrived();
}

void Stage::paint(QPainter& painter, const Box& pixels) {
    paint(painter, pixels, pixels, false);
}

void Stage::paintChanges(QPainter& painter, const Box& pixels, const Box& lost) {
    ++frames_;
    const bool isWhole = repaintsAll_ || pixels != frame_;
    std::optional<Box> area = changed_;
    if (lost.width() > 0 && lost.height() > 0) area = area ? area->united(lost) : lost;
    if (isWhole) area = pixels;
    repaintsAll_ = false;
    changed_.reset();
    frame_ = pixels;
    toFrame_ = canvasFor(painter, visibleArea(), pixels).toPixels;
    const Box inside = area ? area->intersected(pixels) : Box{};
    if (inside.width() > 0 && inside.height() > 0) {
        paint(painter, pixels, inside, true);
    } else {
        isInvalidated_ = false;
    }
}

void Stage::paint(QPainter& painter, const Box& pixels, const Box& area, bool isFrame) {
    isInvalidated_ = false;
    painter.save();
    Canvas canvas = canvasFor(painter, visibleArea(), pixels);
    canvas.isFrame = isFrame;
    const QRect all = area == pixels ? snapped(pixels, pixels) : covered(area) & snapped(pixels, pixels);
    if (area != pixels)
        canvas.clip = {1.0 * all.left(), 1.0 * all.top(), 1.0 * all.right() + 1, 1.0 * all.bottom() + 1};
    canvas.beginInPixels().setClipRect(all);
    const auto paintScene = [&](const Canvas& where) {
        if (!sceneLayer_.fills(where, -1)) painter.fillRect(covered(where.clip), Qt::black);
        static_cast<const Node&>(sceneLayer_).paint(where);
    };
    // Painting the scene in strips is worth it only where the overlays hide much of it.
    constexpr double kLeastHiddenShare = 0.25;
    const auto size = [](const Box& box) { return box.width() * box.height(); };
    const std::optional<Box> hidden = static_cast<const Node&>(overlayLayer_).opaqueArea(canvas, -1);
    if (!hidden || !hidden->overlaps(canvas.clip) ||
        size(hidden->intersected(canvas.clip)) < kLeastHiddenShare * size(canvas.clip)) {
        paintScene(canvas);
    } else if (!hidden->contains(canvas.clip)) {
        // Where an overlay hides much of the scene, such as a page that zooms open over it, the scene is painted
        // around it alone.
        for (const Box& strip : around(canvas.clip, hidden->intersected(canvas.clip))) {
            Canvas part = canvas;
            part.clip = strip;
            painter.save();
            part.beginInPixels().setClipRect(covered(strip), Qt::IntersectClip);
            paintScene(part);
            painter.restore();
        }
    }
    static_cast<const Node&>(overlayLayer_).paint(canvas);
    static_cast<const Node&>(systemLayer_).paint(canvas);
    painter.restore();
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
