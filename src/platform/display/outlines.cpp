#include "platform/display/outlines.h"

#include <QGlyphRun>
#include <QRawFont>
#include <cmath>

namespace tessavo {

std::optional<Outlines> outlinesOf(const std::vector<QTextLine>& lines, QPointF corner) {
    // Qt places the lines' corner in whole 64ths of a unit, cutting off the rest, and the letters in them likewise.
    const QPointF origin(std::trunc(corner.x() * 64) / 64, std::trunc(corner.y() * 64) / 64);
    Outlines runs;
    for (const QTextLine& line : lines) {
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            std::vector<Outline>& letters = runs.emplace_back();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                QPainterPath path = font.pathForGlyph(glyphs[i]);
                if (path.isEmpty()) {
                    if (!font.boundingRect(glyphs[i]).isEmpty()) return std::nullopt;
                    continue;
                }
                letters.push_back({std::move(path), positions[i] + origin});
            }
        }
    }
    return runs;
}

Outlines unshared(const Outlines& outlines) {
    Outlines copy = outlines;
    for (std::vector<Outline>& letters : copy) {
        for (Outline& letter : letters) {
            // Moving an element to where it is makes the copy's own.
            const QPainterPath::Element first = letter.path.elementAt(0);
            letter.path.setElementPositionAt(0, first.x, first.y);
        }
    }
    return copy;
}

void fillOutlines(QImage& picture, QPainter::RenderHints hints, double scale, const Outlines& outlines,
                  const QColor& color) {
    QPainter painter(&picture);
    painter.setRenderHints(hints);
    painter.setPen(Qt::NoPen);
    painter.setTransform(QTransform::fromScale(scale, scale));
    for (const std::vector<Outline>& letters : outlines) {
        // A path of its own, since Qt keeps what it works out from one inside it.
        QPainterPath run;
        run.setFillRule(Qt::WindingFill);
        for (const Outline& letter : letters) run.addPath(letter.path.translated(letter.position));
        if (!run.isEmpty()) painter.fillPath(run, color);
    }
}

}  // namespace tessavo
