#include "platform/display/text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/display/bands.h"
#include "platform/display/fonts.h"
#include "platform/display/outlines.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"
#include "platform/loop/workers.h"

namespace tessavo {
namespace {

// Qt keeps letters up to this many pixels ready to paint, and fills the outlines of larger ones anew in every frame.
constexpr double kLargestKeptLetters = 64;
constexpr double kMostKeptPixels = 3e6;
constexpr double kMostEnlargement = 1.15;
// Texts that are laid out but not yet shown hold at most so many pixels of large letters filled ahead.
constexpr double kMostPixelsAhead = 4e6;

// A share of the pixels filled ahead, given back when its picture is shown or dropped.
class Reserved {
public:
    explicit Reserved(double pixels) : pixels_(pixels) { total() += pixels; }
    Reserved(Reserved&& other) noexcept : pixels_(std::exchange(other.pixels_, 0)) {}
    Reserved(const Reserved&) = delete;
    Reserved& operator=(const Reserved&) = delete;
    Reserved& operator=(Reserved&&) = delete;
    ~Reserved() { total() -= pixels_; }

    // Of all texts, which are all laid out on the app's thread.
    static double& total() {
        static double pixels = 0;
        return pixels;
    }

private:
    double pixels_;
};

// Turns letters drawn white on a clear ground into embossed ones, in place: `color` over the highlight, which lies
// `shift` pixels down and to the right, over the shadow, as far up and to the left. Blended here, since Qt would hand
// each blend of the whole picture to its thread pool; a large picture is split into bands of rows that threads of our
// own blend. Most of a text's picture is clear, so each row blends only the columns that some copy has ink in.
void emboss(QImage& letters, double shift, const EmbossColors& emboss, Color color) {
    constexpr double kPixelsPerThread = 100'000;
    struct Ink {
        float red, green, blue, alpha;
    };
    const auto inkOf = [](Color ink) {
        const auto alpha = static_cast<float>(std::clamp(ink.a, 0.0, 1.0));
        const auto part = [&](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)) * alpha; };
        return Ink{part(ink.r), part(ink.g), part(ink.b), alpha};
    };
    const std::array<Ink, 3> inks{inkOf(emboss.highlight), inkOf(emboss.shadow), inkOf(color)};
    std::array<float, 256> coverOf{};
    for (std::size_t alpha = 0; alpha < coverOf.size(); ++alpha) coverOf[alpha] = static_cast<float>(alpha) / 255;
    const int width = letters.width();
    const int height = letters.height();
    // The letters' alpha with a clear border, so that the moved copies need no bounds.
    const int margin = static_cast<int>(std::ceil(shift)) + 1;
    const int stride = width + 2 * margin;
    std::vector<std::uint8_t> cover(static_cast<std::size_t>(stride) * (height + 2 * margin));
    // The columns of each row of the bordered cover that have ink, as [first, end); empty between a text's lines.
    struct Columns {
        int first = 0;
        int end = 0;
    };
    std::vector<Columns> inked(static_cast<std::size_t>(height + 2 * margin));
    const auto rowOf = [&](int y) { return &cover[(static_cast<std::size_t>(y + margin) * stride) + margin]; };
    inBands(height, 1.0 * width * height, kPixelsPerThread, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(letters.constScanLine(y));
            std::uint8_t* out = rowOf(y);
            Columns columns{width, 0};
            for (int x = 0; x < width; ++x) {
                out[x] = static_cast<std::uint8_t>(qAlpha(row[x]));
                if (out[x] != 0) columns = {std::min(columns.first, x), x + 1};
            }
            if (columns.end > 0) inked[y + margin] = columns;
        }
    });
    // A copy moved by `by` pixels down and right, which need not be whole, is read from four pixels: two rows of it.
    struct Move {
        std::ptrdiff_t from;
        float part;
        int rows;  // How many rows up the first row that it reads lies.
    };
    const auto moveOf = [&](double by) {
        const double whole = std::floor(by);
        return Move{-static_cast<std::ptrdiff_t>(whole) * (stride + 1), static_cast<float>(by - whole),
                    static_cast<int>(whole)};
    };
    const std::array<Move, 2> moves{moveOf(shift), moveOf(-shift)};
    const auto moved = [&](const std::uint8_t* at, Move move) {
        const std::uint8_t* from = at + move.from;
        const float upper = coverOf[from[0]] * (1 - move.part) + coverOf[from[-1]] * move.part;
        const float lower = coverOf[from[-stride]] * (1 - move.part) + coverOf[from[-stride - 1]] * move.part;
        return upper * (1 - move.part) + lower * move.part;
    };
    // Whether neither the letters nor a copy has ink at a pixel.
    const auto isClear = [&](const std::uint8_t* at) {
        unsigned any = *at;
        for (const Move move : moves) {
            const std::uint8_t* from = at + move.from;
            any |= from[0] | from[-1] | from[-stride] | from[-stride - 1];
        }
        return any == 0;
    };
    // The columns of a row that any of the copies has ink in: a copy moved by `rows` reads that row and the next up,
    // and the same columns and the next to the left, moved as far.
    const auto columnsOf = [&](int y) {
        Columns all{width, 0};
        const auto add = [&](int row, int moveX) {
            const Columns columns = inked[row + margin];
            if (columns.end <= columns.first) return;
            all = {std::max(0, std::min(all.first, columns.first + moveX)),
                   std::min(width, std::max(all.end, columns.end + moveX + 1))};
        };
        add(y, 0);
        for (const Move move : moves) {
            add(y - move.rows, move.rows);
            add(y - move.rows - 1, move.rows);
        }
        return all;
    };
    const auto byte = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    const auto blend = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            auto* row = reinterpret_cast<QRgb*>(letters.scanLine(y));
            const Columns columns = columnsOf(y);
            if (columns.end <= columns.first) {
                std::fill(row, row + width, QRgb{0});
                continue;
            }
            std::fill(row, row + columns.first, QRgb{0});
            std::fill(row + columns.end, row + width, QRgb{0});
            const std::uint8_t* at = rowOf(y) + columns.first;
            for (int x = columns.first; x < columns.end; ++x, ++at) {
                if (isClear(at)) {
                    row[x] = 0;
                    continue;
                }
                const std::array<float, 3> covers{moved(at, moves[0]), moved(at, moves[1]), coverOf[*at]};
                Ink sum{};
                for (std::size_t layer = 0; layer < inks.size(); ++layer) {
                    const float kept = 1 - inks[layer].alpha * covers[layer];
                    sum = {inks[layer].red * covers[layer] + sum.red * kept,
                           inks[layer].green * covers[layer] + sum.green * kept,
                           inks[layer].blue * covers[layer] + sum.blue * kept,
                           inks[layer].alpha * covers[layer] + sum.alpha * kept};
                }
                row[x] = qRgba(byte(sum.red), byte(sum.green), byte(sum.blue), byte(sum.alpha));
            }
        }
    };
    inBands(height, 1.0 * width * height, kPixelsPerThread, blend);
}

}  // namespace

// The lines of a text. All are as high as the font's own, so letters from a fallback font move nothing around them.
class Text::Layout {
public:
    // Measuring needs no balanced last line, since balancing keeps the number of lines and the width of the box.
    enum class Purpose { Show, Measure };

    explicit Layout(const Options& options, Purpose purpose = Purpose::Show)
        : Layout(options, qtFontFor(options.font, options.fontSize, lettersOf(options)), purpose) {}

    // In the font that `qtFontFor` gives the text, on any thread.
    Layout(const Options& options, const QFont& font, Purpose purpose) {
        const QString text = lettersOf(options);
        const QFontMetricsF metrics(font);
        lineHeight_ = std::max(metrics.height(), kTightestLines * font.pixelSize());
        const double baseline = (lineHeight_ - metrics.height()) / 2 + metrics.ascent();
        QTextOption flow(Qt::AlignLeft | Qt::AlignAbsolute);
        flow.setWrapMode(options.width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        flow.setTextDirection(Qt::LayoutDirectionAuto);  // Else an Arabic sentence has its full stop on the wrong side.
        flow.setUseDesignMetrics(true);
        for (const QString& paragraph : text.split(u'\n')) {
            breakIntoLines(paragraphs_.emplace_back(paragraph, font), flow, options.width, purpose);
        }

        size_ = {options.width.value_or(widest_), linesHeight()};
        if (options.width && options.height) size_.height = *options.height;
        slack_ = options.align == Align::Left ? 0 : options.align == Align::Center ? 0.5 : 1;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            QTextLine& line = lines_[i];
            line.setPosition({(size_.width - line.naturalTextWidth()) * slack_, top(i) + baseline - line.ascent()});
        }
    }

    [[nodiscard]] Size size() const { return size_; }

    static QString lettersOf(const Options& options) { return toQt(options.text).remove(u'\r'); }

    [[nodiscard]] Box lineBounds() const {
        const double left = (size_.width - widest_) * slack_;
        return {left, 0, left + widest_, std::min(linesHeight(), size_.height)};
    }

    // False where it has left out large letters that another thread is still filling.
    [[nodiscard]] bool draw(const Canvas& canvas, Point corner, const Options& options) {
        const Matrix& matrix = canvas.toPixels;
        const Box area = Matrix{.shift = corner}.map(lineBounds().grown(lineHeight_ / 2));
        const QSize pixels = (toQt(area).size() * canvas.pixelScale).toSize();
        const double scale = std::max(matrix.a, matrix.d);
        if (options.fontSize * scale < kLargestKeptLetters || scale > kMostEnlargement * canvas.pixelScale ||
            1.0 * pixels.width() * pixels.height() > kMostKeptPixels) {
            drawLetters(canvas, corner, options);
            return true;
        }
        if (picture_.size() != pixels) {
            std::optional<QImage> prepared = preparedPicture(canvas, pixels, options);
            if (!prepared) return false;
            picture_ = std::move(*prepared);
        }
        if (matrix.isUpright() &&
            std::abs(matrix.a - canvas.pixelScale) + std::abs(matrix.d - canvas.pixelScale) < 1e-9) {
            copyPicture(canvas, toQt(matrix.map(area)).topLeft().toPoint(), picture_);
        } else {
            stretchPicture(canvas, area, picture_);
        }
        return true;
    }

    void forgetPicture() {
        picture_ = {};
        ahead_.reset();
    }

    // Large letters are filled beside the app's thread as soon as the text is laid out, at the stage's scale, so that
    // the frame that shows them need not.
    void prepareAhead(const Options& options, double pixelScale) {
        const QSize pixels = (toQt(pictureArea()).size() * pixelScale).toSize();
        const double count = 1.0 * pixels.width() * pixels.height();
        if (options.fontSize * pixelScale < kLargestKeptLetters || pixels.isEmpty() || count > kMostKeptPixels ||
            Reserved::total() + count > kMostPixelsAhead)
            return;
        auto outlines = outlinesOf(shownLines(), pictureCorner(), Outlining::AsKept);
        if (!outlines) return;
        ahead_.emplace(Ahead{.picture = prepareForFrames([outlines = unshared(*outlines), pixels, pixelScale,
                                                          color = options.color, embossed = options.emboss] {
                                 return filled(outlines, pixels, pixelScale, color, embossed);
                             }),
                             .outlines = std::move(*outlines),
                             .pixels = pixels,
                             .scale = pixelScale,
                             .reserved = Reserved(count)});
    }

    // Shaping gives glyph 0 to a character that no font has.
    [[nodiscard]] bool lacksGlyphs() const {
        for (const QTextLayout& paragraph : paragraphs_) {
            for (const QGlyphRun& run : paragraph.glyphRuns()) {
                if (run.glyphIndexes().contains(0)) return true;
            }
        }
        return false;
    }

private:
    static constexpr double kTightestLines = 1.2;
    static constexpr double kEndless = 1e6;
    static constexpr int kOrphanLetters = 2;

    // The lines with half a line's room around them, in the text's own coordinates.
    [[nodiscard]] Box pictureArea() const { return lineBounds().grown(lineHeight_ / 2); }
    [[nodiscard]] QPointF pictureCorner() const {
        const Box area = pictureArea();
        return {-area.left, -area.top};
    }

    // A clear picture on which `draw(picture, ink)` puts the letters: in white where they are embossed afterwards,
    // since Qt would take three fills of their outlines for that.
    static QImage lettersPicture(QSize pixels, double scale, Color color, const std::optional<EmbossColors>& embossed,
                                 const auto& draw) {
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        draw(picture, embossed ? kWhite : color);
        if (embossed) emboss(picture, scale, *embossed, color);
        return picture;
    }

    static QImage filled(const Outlines& outlines, QSize pixels, double scale, Color color,
                         const std::optional<EmbossColors>& embossed) {
        return lettersPicture(pixels, scale, color, embossed, [&](QImage& picture, Color ink) {
            fillOutlines(picture, kPaintHints, scale, outlines, toQt(ink));
        });
    }

    // Nothing where a frame finds the letters still being filled beside it.
    std::optional<QImage> preparedPicture(const Canvas& like, QSize pixels, const Options& options) {
        const double scale = like.pixelScale;
        const bool isPainted = like.painter.renderHints() == kPaintHints;
        // Qt may give a letter an outline that differs in its last 64th of a pixel from the one that it gave when the
        // text was laid out, so the picture filled beside is taken only where they agree.
        if (const auto outlines =
                isPainted ? outlinesOf(shownLines(), pictureCorner(), Outlining::Now) : std::nullopt) {
            if (ahead_ && ahead_->pixels == pixels && ahead_->scale == scale && ahead_->outlines == *outlines) {
                if (like.isFrame && !ahead_->picture.isReady()) return std::nullopt;
                return std::exchange(ahead_, std::nullopt)->picture.get();
            }
            ahead_.reset();
            return filled(*outlines, pixels, scale, options.color, options.emboss);
        }
        ahead_.reset();
        // Letters without outlines are drawn as Qt draws them.
        return lettersPicture(pixels, scale, options.color, options.emboss, [&](QImage& picture, Color ink) {
            QPainter painter(&picture);
            painter.setRenderHints(like.painter.renderHints());
            const Box all{0, 0, 1.0 * pixels.width(), 1.0 * pixels.height()};
            const QPointF corner = pictureCorner();
            drawLines({painter, {scale, 0, 0, scale}, all, scale}, {corner.x(), corner.y()}, ink);
        });
    }

    void drawLetters(const Canvas& canvas, Point corner, const Options& options) const {
        if (options.emboss) {
            drawLines(canvas, corner + Point{1, 1}, options.emboss->highlight);
            drawLines(canvas, corner - Point{1, 1}, options.emboss->shadow);
        }
        drawLines(canvas, corner, options.color);
    }

    // A line is cropped whole, since half a line reads as a fault; the first one always shows.
    [[nodiscard]] std::size_t shownLineCount() const {
        std::size_t count = std::min<std::size_t>(lines_.size(), 1);
        while (count < lines_.size() && top(count + 1) <= size_.height + lineHeight_ / 4) ++count;
        return count;
    }

    [[nodiscard]] std::vector<QTextLine> shownLines() const {
        return {lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(shownLineCount())};
    }

    void drawLines(const Canvas& canvas, Point corner, Color color) const {
        QPainter& painter = canvas.begin();
        painter.setPen(toQt(color));
        for (std::size_t i = 0; i < shownLineCount(); ++i) {
            const Box box{corner.x, corner.y + top(i), corner.x + size_.width, corner.y + top(i + 1)};
            if (canvas.toPixels.map(box.grown(lineHeight_)).overlaps(canvas.clip))
                lines_[i].draw(&painter, toQt(corner));
        }
    }

    void breakIntoLines(QTextLayout& paragraph, const QTextOption& flow, std::optional<double> width, Purpose purpose) {
        paragraph.setTextOption(flow);
        paragraph.setCacheEnabled(true);
        const double wrap = std::clamp(width.value_or(kEndless), 0.0, kEndless);
        const Breaks breaks = breaksAt(paragraph, wrap);
        if (purpose == Purpose::Show && width && breaks.lines > 1 && breaks.lastLetters <= kOrphanLetters) {
            breaksAt(paragraph, narrowestWrap(paragraph, wrap, breaks.lines));
        }
        for (int i = 0; i < paragraph.lineCount(); ++i) {
            const QTextLine line = paragraph.lineAt(i);
            widest_ = std::max(widest_, line.naturalTextWidth());
            lines_.push_back(line);
        }
    }

    // A last line of one or two letters reads as an accident, above all in Japanese, where a line may end between any
    // two letters. Such a paragraph is wrapped as narrow as it goes in the same number of lines, which fills its last
    // line and leaves its height, and so every fitted size, as it was.
    static double narrowestWrap(QTextLayout& paragraph, double width, int lines) {
        // Narrower, the lines may break only between words, or "リスト」" would lose its bracket to the next line.
        const QTextOption flow = paragraph.textOption();
        QTextOption wordsOnly = flow;
        wordsOnly.setWrapMode(QTextOption::WordWrap);
        paragraph.setTextOption(wordsOnly);
        double tooNarrow = 0;
        double enough = width;
        while (enough - tooNarrow > 0.5) {
            const double middle = (tooNarrow + enough) / 2;
            const Breaks narrower = breaksAt(paragraph, middle);
            (narrower.lines == lines && narrower.widest <= middle ? enough : tooNarrow) = middle;
        }
        paragraph.setTextOption(flow);
        return enough;
    }

    struct Breaks {
        int lines = 0;
        int lastLetters = 0;
        double widest = 0;
    };

    // Lays the paragraph out in lines of the given width; its lines stay until the next call.
    static Breaks breaksAt(QTextLayout& paragraph, double width) {
        Breaks breaks;
        paragraph.beginLayout();
        for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
            line.setLineWidth(width);
            ++breaks.lines;
            breaks.widest = std::max(breaks.widest, line.naturalTextWidth());
            breaks.lastLetters = static_cast<int>(
                QStringView(paragraph.text()).mid(line.textStart(), line.textLength()).trimmed().size());
        }
        paragraph.endLayout();
        return breaks;
    }

    [[nodiscard]] double top(std::size_t line) const { return lineHeight_ * static_cast<double>(line); }
    [[nodiscard]] double linesHeight() const { return top(lines_.size()); }

    std::deque<QTextLayout> paragraphs_;
    std::vector<QTextLine> lines_;
    double lineHeight_ = 0;
    double widest_ = 0;
    double slack_ = 0;  // The share of a line's spare room that lies to its left.
    Size size_;
    QImage picture_;  // Only of large letters.
    struct Ahead {
        Job<QImage> picture;
        Outlines outlines;
        QSize pixels;
        double scale = 0;
        Reserved reserved;
    };
    std::optional<Ahead> ahead_;
};

Text::Text(Options options) : options_(std::move(options)) {
    layOut();
}

Text::~Text() = default;

void Text::layOut() {
    layout_ = std::make_unique<Layout>(options_);
    size_ = layout_->size();
    prepareAhead();
    invalidate();
}

void Text::prepareAhead() {
    if (Stage::exists()) layout_->prepareAhead(options_, stage().pixelScale());
}

Text& Text::setText(std::string text) {
    if (text == options_.text) return *this;
    options_.text = std::move(text);
    layOut();
    return *this;
}

Text& Text::setColor(Color color) {
    options_.color = color;
    layout_->forgetPicture();
    prepareAhead();
    invalidate();
    return *this;
}

Text& Text::setEmboss(std::optional<EmbossColors> emboss) {
    options_.emboss = emboss;
    layout_->forgetPicture();
    prepareAhead();
    invalidate();
    return *this;
}

Box Text::lineBounds() const {
    const Box box = localBounds();
    return Matrix{.shift = {box.left, box.top}}.map(layout_->lineBounds());
}

bool Text::lacksGlyphs() const {
    return layout_->lacksGlyphs();
}

namespace {

// Fitting a text measures it at several sizes, and a page that is built again fits the same texts again. Some are
// measured ahead on another thread.
class Measures {
public:
    // The size kept for such a text, or the one that `measure` gives it, which is kept.
    template <class Measure>
    Size sizeOf(const Text::Options& options, const Measure& measure) {
        constexpr std::size_t kMostKept = 4096;
        Key key{options.text, std::string(options.font), options.fontSize, options.width, options.height};
        {
            const std::scoped_lock lock(mutex_);
            if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second;
        }
        const Size size = measure();
        const std::scoped_lock lock(mutex_);
        if (sizes_.size() >= kMostKept) sizes_.clear();
        sizes_.try_emplace(std::move(key), size);
        return size;
    }

    static Measures& all() {
        // Never freed, as the thread that measures ahead may still be at work when the program ends.
        static auto& measures = *new Measures;
        return measures;
    }

private:
    using Key = std::tuple<std::string, std::string, double, std::optional<double>, std::optional<double>>;

    std::mutex mutex_;
    std::map<Key, Size> sizes_;
};

}  // namespace

Size Text::measure(const Options& options) {
    return Measures::all().sizeOf(options, [&] { return Layout(options, Layout::Purpose::Measure).size(); });
}

void measureAhead(const Text::Options& options, const QFont& font) {
    Measures::all().sizeOf(options, [&] { return Text::Layout(options, font, Text::Layout::Purpose::Measure).size(); });
}

void Text::draw(const Canvas& canvas) const {
    const Box box = localBounds();
    if (!layout_->draw(canvas, {box.left, box.top}, options_)) stage().awaitsPicture(*this);
}

std::optional<double> largestFittingSize(Text::Options text, TextLimits limits) {
    const double start = text.fontSize;
    const auto fits = [&](Size size) {
        return size.width <= limits.width.value_or(HUGE_VAL) && size.height <= limits.height.value_or(HUGE_VAL);
    };
    const auto fitsAfter = [&](double steps) {
        text.fontSize = start - steps;
        return fits(Text::measure(text));
    };
    if (start <= 0) return std::nullopt;
    const Size whole = Text::measure(text);
    if (fits(whole)) return start;
    // A smaller text never needs more room, so the steps down that it takes to fit lie between two that were measured,
    // where halving finds them. Each size measured costs a font of that size, so the search begins where a line that
    // shrinks as its letters do would fit, and widens from there until it has passed it.
    double tooFew = 0;
    double enough = std::ceil(start);
    double share = 1;
    if (limits.width && whole.width > 0) share = std::min(share, *limits.width / whole.width);
    if (limits.height && whole.height > 0) share = std::min(share, *limits.height / whole.height);
    if (enough - tooFew > 1) {
        double guess = std::clamp(std::ceil(start * (1 - share)), tooFew + 1, enough - 1);
        const bool isEnough = fitsAfter(guess);
        (isEnough ? enough : tooFew) = guess;
        for (double step = 1; enough - tooFew > 1; step *= 2) {
            guess = isEnough ? std::max(tooFew + 1, enough - step) : std::min(enough - 1, tooFew + step);
            if (fitsAfter(guess) != isEnough) {
                (isEnough ? tooFew : enough) = guess;
                break;
            }
            (isEnough ? enough : tooFew) = guess;
        }
    }
    while (enough - tooFew > 1) {
        const double middle = std::floor((tooFew + enough) / 2);
        (fitsAfter(middle) ? enough : tooFew) = middle;
    }
    return start - enough > 0 ? std::optional(start - enough) : std::nullopt;
}

}  // namespace tessavo
