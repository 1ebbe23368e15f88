#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <optional>
#include <vector>

// For the platform's own sources: large letters as Qt fills them. Qt keeps letters up to some size ready to paint and
// fills larger ones as outlines, which takes milliseconds for a title. Reading the outlines needs the fonts, which
// belong to the app's thread, but filling them can be done on any thread.
namespace tessavo {

// A letter's outline at the font's origin, and where it goes.
struct Outline {
    QPainterPath path;
    QPointF position;

    bool operator==(const Outline&) const = default;
};
// Qt fills the letters of each run of one font as one outline, one run after the other.
using Outlines = std::vector<std::vector<Outline>>;

// Qt may give a letter an outline that differs in its last 64th of a pixel from the one that it gave before, so the
// outlines that are filled are those that Qt gives now, while a guess of them, such as for filling them ahead, may
// take those that it gave last.
enum class Outlining { Now, AsKept };

// The outlines of the letters of `lines` that `QTextLine::draw` would fill at `corner`. Nothing where a letter has no
// outline, such as an emoji's picture. On the app's thread.
std::optional<Outlines> outlinesOf(const std::vector<QTextLine>& lines, QPointF corner, Outlining way);

// A copy that shares nothing with the outlines, for another thread: Qt works out and keeps more inside a path as it is
// used, so two threads must not use one.
Outlines unshared(const Outlines& outlines);

// Fills them into the picture with a painter that `scale` maps to its pixels, as Qt would. On any thread.
void fillOutlines(QImage& picture, QPainter::RenderHints hints, double scale, const Outlines& outlines,
                  const QColor& color);

}  // namespace tessavo
