#pragma once

#include "platform/display/canvas.h"

// For the platform's own sources.
namespace tessavo {

// Qt hands every fill of a hundred runs of pixels or more to its thread pool and waits for it, which takes many times
// as long as the fill itself. So whatever is blended, smoothed or scaled is drawn in bands that stay below that.
inline constexpr int kRunsPerBand = 90;

// Calls `draw` once for each band of the pixels that `area` covers, with the painter clipped to that band. `draw` gets
// the painter in the node's own coordinates and the band in pixels, and makes about `runsPerRow` runs in each row.
// Where `isAlike(band, next)` holds for neighbouring bands, they are drawn as one, for what each band would work out
// whole again. The bands lie on the same rows whichever part of the canvas is painted, so that a frame painted in part
// has the pixels of a whole one.
void drawInBands(const Canvas& canvas, const Box& area, int runsPerRow, const auto& draw, const auto& isAlike) {
    const Box outline = canvas.toPixels.map(area).grown(2);
    const QRect whole = snapped(outline, canvas.visible);
    const QRect pixels = whole & snapped(outline, canvas.clip);
    const int rows = kRunsPerBand / runsPerRow;
    if (whole.height() <= rows) return draw(canvas.begin(), whole);
    if (pixels.isEmpty()) return;
    for (int top = whole.top() + (pixels.top() - whole.top()) / rows * rows; top <= pixels.bottom();) {
        QRect band(whole.left(), top, whole.width(), rows);
        for (QRect next = band.translated(0, rows); next.top() <= pixels.bottom() && isAlike(band, next);
             next.translate(0, rows)) {
            band.setBottom(next.bottom());
        }
        canvas.painter.save();
        canvas.beginInPixels().setClipRect(band, Qt::IntersectClip);
        draw(canvas.begin(), band);
        canvas.painter.restore();
        top = band.bottom() + 1;
    }
}

void drawInBands(const Canvas& canvas, const Box& area, int runsPerRow, const auto& draw) {
    drawInBands(canvas, area, runsPerRow, draw, [](const QRect&, const QRect&) { return false; });
}

// Fills whole pixels with a colour; a large fill on several threads, each filling its own rows, as one thread alone
// cannot keep the memory busy.
void fillInBands(const Canvas& canvas, const QRect& pixels, const QColor& color);

// Puts a picture on the canvas pixel for pixel, a large one on several threads, each its own rows. That needs no bands
// of Qt's size, as long as smoothing is off.
void copyPicture(const Canvas& canvas, QPoint corner, const QImage& picture);

// Puts the `part` of an opaque picture on the canvas pixel for pixel, with its corner at `corner` in pixels. A large
// one of the frame's own format is copied on several threads, each its own rows.
void copyInBands(const Canvas& canvas, QPoint corner, const QImage& picture, const QRect& part);

// Copies the `part` of one picture to `corner` of another of the same format, on several threads where it is large.
void copyPixels(const QImage& from, const QRect& part, QImage& to, QPoint corner);

// Moves the `part` of a picture by `by`, within the picture, along one axis; on several threads where it is large.
void movePixels(QImage& picture, const QRect& part, QPoint by);

// The picture that the painter paints on, where it paints it pixel for pixel; nothing otherwise.
const QImage* deviceImage(const QPainter& painter);

// Stretches a picture over `area`, which is in the node's own coordinates. A large one is spread over several threads.
void stretchPicture(const Canvas& canvas, const Box& area, const QImage& picture);

}  // namespace tessavo
