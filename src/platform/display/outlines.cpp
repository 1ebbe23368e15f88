#include "platform/display/outlines.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace tessavo {
namespace {

// Qt works out a letter's outline anew whenever it is asked for it, and runs the font's hinting program for that: tens
// of microseconds a letter. So the outlines of the letters met last are kept, by font and size.
constexpr qsizetype kMostKeptLetters = 8192;

// A font at a size, as far as its outlines go; without holding on to Qt's font, which may then go.
using FontKey = std::tuple<QString, QString, int, int, double, int>;

FontKey keyOf(const QRawFont& font) {
    return {font.familyName(), font.styleName(),        font.weight(), static_cast<int>(font.style()),
            font.pixelSize(),  font.hintingPreference()};
}

struct Letter {
    QPainterPath path;
    bool isShown = false;  // Where it has no outline: something else to show, such as an emoji's picture.
};

// On each thread that asks, as Qt's fonts are.
class KeptLetters {
public:
    static KeptLetters& here() {
        thread_local KeptLetters kept;
        return kept;
    }

    // Those of a font; once too many are kept, all are let go first.
    QHash<quint32, Letter>& of(const QRawFont& font) {
        if (count_ >= kMostKeptLetters) *this = {};
        return byFont_[keyOf(font)];
    }

    const Letter& letter(QHash<quint32, Letter>& letters, const QRawFont& font, quint32 glyph, Outlining way) {
        auto letter = letters.find(glyph);
        if (letter != letters.end() && way == Outlining::AsKept) return *letter;
        QPainterPath path = font.pathForGlyph(glyph);
        const bool isShown = path.isEmpty() && !font.boundingRect(glyph).isEmpty();
        if (letter == letters.end()) ++count_;
        return *letters.insert(glyph, {std::move(path), isShown});
    }

private:
    std::map<FontKey, QHash<quint32, Letter>> byFont_;
    qsizetype count_ = 0;
};

}  // namespace

std::optional<Outlines> outlinesOf(const std::vector<QTextLine>& lines, QPointF corner, Outlining way) {
    // Qt places the lines' corner in whole 64ths of a unit, cutting off the rest, and the letters in them likewise.
    const QPointF origin(std::trunc(corner.x() * 64) / 64, std::trunc(corner.y() * 64) / 64);
    Outlines runs;
    for (const QTextLine& line : lines) {
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            KeptLetters& kept = KeptLetters::here();
            QHash<quint32, Letter>& known = kept.of(font);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            std::vector<Outline>& letters = runs.emplace_back();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const Letter& letter = kept.letter(known, font, glyphs[i], way);
                if (letter.isShown) return std::nullopt;
                if (!letter.path.isEmpty()) letters.push_back({letter.path, positions[i] + origin});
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
