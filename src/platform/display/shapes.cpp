#include "platform/display/shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include "platform/display/bands.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"

namespace tessavo {
namespace {

// Covers and touch areas are all but clear; blending them over the whole screen would cost a frame for nothing.
constexpr double kFaintestAlpha = 0.011;

double usable(double length) {
    return std::isfinite(length) ? std::max(length, 0.0) : 0;
}

QBrush gradientBrush(const Gradient& gradient, const Box& box) {
    using enum Gradient::Direction;
    const bool vertical = gradient.direction == Down || gradient.direction == Up;
    QPointF start(box.left, box.top);
    QPointF stop = vertical ? QPointF(box.left, box.bottom) : QPointF(box.right, box.top);
    if (gradient.direction == Up || gradient.direction == Left) std::swap(start, stop);
    QLinearGradient brush(start, stop);
    brush.setStops({{0, toQt(gradient.from)}, {1, toQt(gradient.to)}});
    return brush;
}

// A picture that is shown much larger or smaller than its size is prepared for the next power of two.
double preparedScale(double scale) {
    scale = std::max(std::abs(scale), 1.0 / 64);
    return scale > 0.5 && scale < 1.5 ? 1 : std::exp2(std::ceil(std::log2(scale)));
}

// Half a turn leaves a rounding error.
bool isNearlyUpright(const Matrix& matrix) {
    return std::abs(matrix.b) + std::abs(matrix.c) < 1e-9;
}

bool isCopied(Size prepared, Size shown) {
    return !isStretchedAsPainted(prepared) && std::abs(shown.width - prepared.width) < 0.5 &&
           std::abs(shown.height - prepared.height) < 0.5;
}

Size sizeOf(const Image::Options& options) {
    if (options.width && options.height) return {*options.width, *options.height};
    const Size own = pictureSize({options.file, options.folder});
    return {options.width.value_or(own.width), options.height.value_or(own.height)};
}

// Qt is very slow at one stroke that crosses the same rows of pixels again and again.
bool isDenseZigzag(const std::vector<Point>& points) {
    constexpr int kMostTurns = 40;
    int turns = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        if ((points[i].y - points[i - 1].y) * (points[i - 1].y - points[i - 2].y) < 0) ++turns;
    }
    return turns > kMostTurns;
}

// Many times quicker for a zigzag, but the pieces overlap, which would show in a translucent line.
void drawPieceByPiece(QPainter& painter, const QPolygonF& points, QPen pen) {
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (qsizetype i = 1; i < points.size(); ++i) painter.drawLine(points[i - 1], points[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.brush());
    for (const QPointF& joint : points) painter.drawEllipse(joint, pen.widthF() / 2, pen.widthF() / 2);
}

}  // namespace

Shape::Shape(Size size, double cornerRadius)
    : size_{usable(size.width), usable(size.height)}, cornerRadius_(cornerRadius) {}

Shape& Shape::fill(Color color) {
    paint_ = std::monostate();
    return tint(color);
}

Shape& Shape::fillGradient(Gradient gradient) {
    paint_ = gradient;
    return tint(kWhite);
}

Shape& Shape::fillImage(ImageFill image) {
    fileVersion_ = pictureVersion(image);
    paint_ = std::move(image);
    color_ = kWhite;
    readPictureAhead();
    invalidate();
    return *this;
}

Shape& Shape::tint(Color color) {
    const bool isNewTint = color.withAlpha(1) != color_.withAlpha(1);
    color_ = color;
    if (isNewTint) readPictureAhead();
    invalidate();
    return *this;
}

// Most pictures are tinted, sized or both once they have been given, and all before their first frame.
void Shape::readPictureAhead() const {
    if (const auto* picture = image())
        // A shape scaled by less than nothing, such as the right end of a pill, shows its picture mirrored.
        readAhead(*picture, fileVersion_, size_, std::min({cornerRadius_, size_.width / 2, size_.height / 2}),
                  color_.withAlpha(1), xScale() < 0, yScale() < 0);
}

Shape& Shape::stroke(Color color, double width) {
    strokeColor_ = color;
    strokeWidth_ = width;
    invalidate();
    return *this;
}

Shape& Shape::vignette(double radius) {
    vignette_ = radius;
    invalidate();
    return *this;
}

Shape& Shape::setSize(double width, double height) {
    const Size size{usable(width), usable(height)};
    if (size == size_) return *this;
    size_ = size;
    readPictureAhead();
    invalidate();
    return *this;
}

bool Shape::isPlainBox(const Matrix& toPixels) const {
    return cornerRadius_ <= 0 && toPixels.isUpright();
}

std::optional<Box> Shape::opaqueArea(const Canvas& canvas, int /*depth*/) const {
    if (paint_.index() != 0 || canvas.alpha * color_.a < 1 || !isPlainBox(canvas.toPixels)) return std::nullopt;
    // The whole pixels that a plain box is filled in; a thinner one is drawn with soft edges.
    const Box pixels = canvas.toPixels.map(localBounds());
    if (std::min(pixels.width(), pixels.height()) < 2) return std::nullopt;
    return Box{1.0 * qRound(pixels.left), 1.0 * qRound(pixels.top), 1.0 * qRound(pixels.right),
               1.0 * qRound(pixels.bottom)};
}

Box Shape::paintedPixels(const Matrix& toPixels) const {
    // A plain box fills whole pixels; otherwise half the stroke lies outside the outline, and soft edges reach a pixel
    // further, as do the rounded corners of pictures.
    constexpr double kSoftEdge = 2;
    const Box pixels = toPixels.map(localBounds());
    if (strokeWidth_ <= 0 && paint_.index() == 0 && !vignette_ && isPlainBox(toPixels) &&
        std::min(pixels.width(), pixels.height()) >= 2)
        return {1.0 * qRound(pixels.left), 1.0 * qRound(pixels.top), 1.0 * qRound(pixels.right),
                1.0 * qRound(pixels.bottom)};
    return toPixels.map(localBounds().grown(strokeWidth_ / 2)).grown(kSoftEdge);
}

Node::Cover Shape::coverOf(const Canvas& canvas, const Box& area) const {
    if (Node::coverOf(canvas, area) == Cover::Nothing) return Cover::Nothing;
    const bool isFilled = canvas.alpha * color_.a > kFaintestAlpha && size_.width > 0 && size_.height > 0;
    if (!isFilled && strokeWidth_ <= 0) return Cover::Nothing;
    const bool isOneColour = strokeWidth_ <= 0 && (!vignette_ || color_.withAlpha(1) == kBlack);
    const auto opaque = opaqueArea(canvas, 0);
    return isOneColour && opaque && opaque->contains(area) ? Cover::Plain : Cover::Other;
}

void Shape::draw(const Canvas& canvas) const {
    QPainter& painter = canvas.painter;
    painter.setPen(Qt::NoPen);
    if (canvas.alpha * color_.a > kFaintestAlpha && size_.width > 0 && size_.height > 0) {
        const Box pixels = canvas.toPixels.map(localBounds());
        if (const auto* picture = image()) {
            drawPicture(canvas, *picture);
        } else if (const auto* gradient = std::get_if<Gradient>(&paint_)) {
            painter.setBrush(gradientBrush(*gradient, localBounds()));
            drawOutline(canvas);
        } else if (isPlainBox(canvas.toPixels) && std::min(pixels.width(), pixels.height()) >= 2) {
            fillInBands(canvas, snapped(pixels, canvas.clip), toQt(color_));
        } else {
            painter.setBrush(toQt(color_));
            drawOutline(canvas);
        }
        if (vignette_ && color_.withAlpha(1) != kBlack) drawVignette(canvas);
    }
    if (strokeWidth_ > 0) {
        painter.setPen(QPen(toQt(strokeColor_), strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        drawOutline(canvas);
    }
}

void Shape::drawOutline(const Canvas& canvas) const {
    const double radius = std::min({cornerRadius_, size_.width / 2, size_.height / 2});
    const Box box = localBounds();
    const QPainter& painter = canvas.painter;
    const bool isStroke = painter.pen().style() != Qt::NoPen;
    // A fill has a run in the middle and soft pixels at both ends, and a stroke has that on either side.
    const int runsPerRow = isStroke ? 8 : 4;
    // Between the corners, a plain rectangle gives much the same pixels for less.
    const Box straight = canvas.toPixels.map(Box{box.left, box.top + radius, box.right, box.bottom - radius});
    const auto isStraight = [&](const QRect& band) {
        return canvas.toPixels.isUpright() && band.top() > straight.top && band.bottom() + 1 < straight.bottom;
    };
    // Each band works out all of the outline again, which costs more than Qt's thread pool does where no pixel is
    // blended but those of the soft edges: a stroke and an opaque fill are drawn in as few bands as give the same
    // pixels.
    const bool isBlended =
        canvas.alpha < 1 || (!isStroke && (painter.brush().style() != Qt::SolidPattern || !painter.brush().isOpaque()));
    drawInBands(
        canvas, box.grown(strokeWidth_), runsPerRow,
        [&](QPainter& painter, const QRect& band) {
            isStraight(band) ? painter.drawRect(toQt(box)) : painter.drawRoundedRect(toQt(box), radius, radius);
        },
        [&](const QRect& band, const QRect& next) { return !isBlended && isStraight(band) == isStraight(next); });
}

void Shape::drawPicture(const Canvas& canvas, const ImageFill& image) const {
    const Size size{size_.width * canvas.pixelScale * preparedScale(xScale()),
                    size_.height * canvas.pixelScale * preparedScale(yScale())};
    PictureLook look{.pixels = size, .tint = color_.withAlpha(1), .pixelScale = canvas.pixelScale};
    Canvas faded = canvas;
    faded.alpha *= color_.a;
    const Box box = localBounds();

    // Most pictures are shown at the size that they were prepared for, and are simply copied.
    const Box pixels = canvas.toPixels.map(box);
    const QPoint corner{qRound(pixels.left), qRound(pixels.top)};
    const auto copiedLook = [&](Size prepared) {
        PictureLook copied = look;
        copied.pixels = prepared;
        copied.flipX = canvas.toPixels.a < 0;
        copied.flipY = canvas.toPixels.d < 0;
        copied.cornerRadius =
            std::min({cornerRadius_, size_.width / 2, size_.height / 2}) * prepared.width / size_.width;
        return copied;
    };
    const bool isUpright = isNearlyUpright(canvas.toPixels);
    if (isUpright && isCopied(size, pixels.size())) {
        const auto picture = preparedPicture(image, fileVersion_, copiedLook(size));
        if (!picture) return stage().awaitsPicture(*this);
        shows(canvas, *picture);
        return copyPicture(faded, corner, *picture);
    }

    // A picture that is too large to resample in a frame is stretched as it is painted, unless it keeps its size: then
    // it is resampled to that size on another thread. Until that is ready, it is stretched where its file has been
    // read, and left out where that would wait.
    const Size shown{std::abs(pixels.width()), std::abs(pixels.height())};
    const Size before = std::exchange(shownPixels_, shown).value_or(shown);
    const bool keepsItsSize = std::abs(before.width - shown.width) + std::abs(before.height - shown.height) < 0.5;
    if (isUpright && isPreparedAhead(shown)) {
        if (keepsItsSize) {
            if (const auto ready = preparedAhead(image, fileVersion_, copiedLook(shown))) {
                shows(canvas, *ready);
                return copyPicture(faded, corner, *ready);
            }
            stage().awaitsPicture(*this);
            if (!isDecoded(image, fileVersion_, look)) return;
        } else {
            // Only what changes is painted again, so the frame after the last change asks for the sharper picture.
            invalidate();
        }
    }

    const auto prepared = preparedPicture(image, fileVersion_, look);
    if (!prepared) return stage().awaitsPicture(*this);
    if (prepared->isNull()) return;
    const QImage& picture = *prepared;
    shows(canvas, picture);
    if (cornerRadius_ <= 0) return stretchPicture(faded, box, picture);
    QBrush brush(picture);
    brush.setTransform({box.width() / picture.width(), 0, 0, box.height() / picture.height(), box.left, box.top});
    canvas.painter.setBrush(brush);
    drawOutline(faded);
}

void Shape::shows(const Canvas& canvas, const QImage& picture) const {
    // A frame that repaints only a part of the shape must not leave it half in one picture and half in another, such as
    // a stretched one and the one prepared for its size: the next frame paints it whole.
    const bool isNew = std::exchange(shownPicture_, picture.cacheKey()) != picture.cacheKey();
    const Box seen = canvas.toPixels.map(localBounds()).intersected(canvas.visible);
    if (isNew && canvas.isFrame && !canvas.clip.grown(0.5).contains(seen)) invalidate();
}

void Shape::drawVignette(const Canvas& canvas) const {
    QRadialGradient shade(0.5, 0.5, std::numbers::sqrt2 / 2);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setStops({{std::clamp(vignette_.value_or(0), 0.0, 0.99), Qt::transparent}, {1, Qt::black}});
    canvas.painter.setBrush(shade);
    drawOutline(canvas);
}

Image::Image(Options options) : Shape(sizeOf(options), 0) {
    fillImage({std::move(options.file), options.folder});
}

Line::Line(Options options) : options_(std::move(options)) {
    std::erase_if(options_.points, [](Point point) { return !std::isfinite(point.x + point.y); });
    if (options_.points.empty()) return;
    bounds_ = Box::around(options_.points.front(), {});
    for (const Point point : options_.points) bounds_ = bounds_.united(Box::around(point, {}));
}

Line& Line::setColor(Color color) {
    options_.color = color;
    invalidate();
    return *this;
}

void Line::draw(const Canvas& canvas) const {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(options_.points.size()));
    for (const Point point : options_.points) polygon << toQt(point);
    const QPen pen(toQt(options_.color), options_.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const bool opaque = canvas.alpha * options_.color.a >= 1;
    if (opaque && isDenseZigzag(options_.points)) return drawPieceByPiece(canvas.begin(), polygon, pen);
    canvas.painter.setPen(pen);
    canvas.begin().drawPolyline(polygon);
}

}  // namespace tessavo
