#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <QTransform>

#include "base/color.h"
#include "platform/display/matrix.h"

// For the platform's own sources: this is where the display list meets Qt.
namespace tessavo {

// How every frame and every picture of nodes is painted.
inline constexpr QPainter::RenderHints kPaintHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// What a node paints on, as seen from that node.
struct Canvas {
    QPainter& painter;
    Matrix toPixels;
    Box clip;           // The pixels that can still be seen.
    double pixelScale;  // Pixels for each content unit, when nothing is scaled.
    double alpha = 1;
    // The pixels that a whole frame would show here; the clip is smaller when only what has changed is repainted.
    Box visible = clip;
    // Whether this is the window's own frame, so that the nodes remember where they have left their pixels.
    bool isFrame = false;

    // The painter, set up to draw in the node's own coordinates.
    [[nodiscard]] QPainter& begin() const {
        painter.setTransform({toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.shift.x, toPixels.shift.y});
        painter.setOpacity(alpha);
        return painter;
    }

    // The painter, set up to draw in whole pixels.
    [[nodiscard]] QPainter& beginInPixels() const {
        painter.setTransform({});
        painter.setOpacity(alpha);
        return painter;
    }
};

inline QColor toQt(const Color& color) {
    const auto part = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(part(color.r), part(color.g), part(color.b), part(color.a));
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Box& box) {
    return {box.left, box.top, box.width(), box.height()};
}

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The whole pixels that `box` touches, even in part.
inline QRect covered(const Box& box) {
    const auto left = static_cast<int>(std::floor(box.left));
    const auto top = static_cast<int>(std::floor(box.top));
    return {left, top, static_cast<int>(std::ceil(box.right)) - left, static_cast<int>(std::ceil(box.bottom)) - top};
}

// The box that whole pixels fill.
inline Box boxOf(const QRect& pixels) {
    return {1.0 * pixels.left(), 1.0 * pixels.top(), pixels.right() + 1.0, pixels.bottom() + 1.0};
}

// The whole pixels nearest to `box` that lie within `clip`. Neighbours that share an edge leave no seam.
inline QRect snapped(const Box& box, const Box& clip) {
    const auto x = [&](double value) { return qRound(std::clamp(value, clip.left, clip.right)); };
    const auto y = [&](double value) { return qRound(std::clamp(value, clip.top, clip.bottom)); };
    return {x(box.left), y(box.top), x(box.right) - x(box.left), y(box.bottom) - y(box.top)};
}

// Paints `paint(part)` once for each strip of the canvas outside `hole`, which lies inside its clip: up to four, each
// with the canvas and the painter clipped to it.
inline void paintAround(const Canvas& canvas, const Box& hole, const auto& paint) {
    const Box& all = canvas.clip;
    for (const Box& strip :
         {Box{all.left, all.top, all.right, hole.top}, Box{all.left, hole.bottom, all.right, all.bottom},
          Box{all.left, hole.top, hole.left, hole.bottom}, Box{hole.right, hole.top, all.right, hole.bottom}}) {
        if (strip.width() <= 0 || strip.height() <= 0) continue;
        Canvas part = canvas;
        part.clip = strip;
        canvas.painter.save();
        part.beginInPixels().setClipRect(covered(strip), Qt::IntersectClip);
        paint(part);
        canvas.painter.restore();
    }
}

}  // namespace tessavo
