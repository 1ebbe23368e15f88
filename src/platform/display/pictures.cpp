#include "platform/display/pictures.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPaintEngine>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/display/bands.h"
#include "platform/display/canvas.h"
#include "platform/display/stage.h"
#include "platform/loop/workers.h"

namespace tessavo {
namespace {

constexpr qsizetype kDecodedBytes = 24 << 20;
constexpr qsizetype kPreparedBytes = 32 << 20;
constexpr qsizetype kLeastBytes = 1024;
constexpr double kLongestSide = 4096;
constexpr double kMostResampledPixels = 600'000;
constexpr double kFewestPixelsReadAhead = 150'000;
// A picture prepared at its size takes some milliseconds from so many pixels on, so no frame waits for it.
constexpr double kFewestPixelsLeftOut = 250'000;
// Guesses that no frame has taken are dropped once they are ready, when together they hold more pixels than this: a
// result page reads some hundred small pictures ahead.
constexpr double kMostPixelsAhead = 4'000'000;

// Whether a thread of the app's own is to do the work as soon as it can, or only whoever needs it first.
enum class Start { Beside, WhenNeeded };

struct Variant {
    QString path;
    QSize size;
};

struct Guess {
    Job<QImage> picture;
    double pixels = 0;
};

using VariantsByFile = std::map<std::string, std::vector<Variant>>;

struct Library {
    VariantsByFile variants;  // Of the resources, by file.
    // Those of all the resources, read beside the app's thread once it has started, until they are taken in.
    std::optional<Job<VariantsByFile>> variantsAhead;
    bool hasTakenVariants = false;
    std::map<std::tuple<int, std::string, std::int64_t>, Variant> otherFiles;  // By folder, file and version.
    QCache<QString, Job<QImage>> decoded{kDecodedBytes};
    QCache<QString, QImage> prepared{kPreparedBytes};
    std::map<QString, Job<QImage>> preparing;  // On other threads.
    std::map<QString, Guess> ahead;            // Likewise, for the look that a picture will likely have.
    std::map<std::uint64_t, Job<QImage>> forFrames;
    std::uint64_t lastForFrames = 0;
    int generation = 0;  // Tells the pictures of an app that has ended.
    std::uint64_t leftOut = 0;
    std::map<std::string, bool, std::less<>> resourceExists;
};

Library& library() {
    static Library library;
    return library;
}

QString pathOf(const ImageFill& image) {
    return QString::fromStdString(device().pathOf(image.folder, image.file).string());
}

std::vector<Variant> findVariants(const QString& plain) {
    std::vector<Variant> variants{{plain, QImageReader(plain).size()}};
    for (const int scale : {2, 4}) {
        QString path = plain;
        path.insert(plain.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(scale));
        if (!QFile::exists(path)) break;
        variants.push_back({path, variants.front().size * scale});
    }
    return variants;
}

// Every picture among the resources in `root`, by its name there, with its variants.
VariantsByFile listVariants(const std::filesystem::path& root) {
    VariantsByFile all;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator file(root, error), end; !error && file != end;
         file.increment(error)) {
        const std::filesystem::path& path = file->path();
        const std::string extension = path.extension().string();
        // A sharper variant is found along with its plain file.
        if ((extension != ".png" && extension != ".jpg") || path.stem().string().find('@') != std::string::npos ||
            !file->is_regular_file(error))
            continue;
        const std::string name = path.lexically_relative(root).generic_string();
        all.emplace(name, findVariants(QString::fromStdString((root / name).string())));
    }
    return all;
}

// The smallest variant that has at least `pixels`, or else the largest.
Variant sharpest(const ImageFill& image, std::int64_t version, QSize pixels) {
    if (image.folder != Folder::Resources) {
        // Any other file has a single variant, whose size is read again when the file is replaced.
        constexpr std::size_t kMostKnown = 4096;
        auto& known = library().otherFiles;
        if (known.size() >= kMostKnown) known.clear();
        const auto [entry, isNew] = known.try_emplace({static_cast<int>(image.folder), image.file, version});
        if (isNew) entry->second = {pathOf(image), QImageReader(pathOf(image)).size()};
        return entry->second;
    }
    if (auto& ahead = library().variantsAhead; ahead && ahead->isReady()) {
        for (const auto& [file, variants] : ahead->get()) library().variants.try_emplace(file, variants);
        ahead.reset();
        library().hasTakenVariants = true;
    }
    std::vector<Variant>& variants = library().variants[image.file];
    if (variants.empty()) variants = findVariants(pathOf(image));
    return *std::find_if(variants.begin(), variants.end() - 1, [&](const Variant& variant) {
        return variant.size.width() >= pixels.width() && variant.size.height() >= pixels.height();
    });
}

QImage decode(const QString& path) {
    QImage picture(path);            // Downloads are named by us, but Qt goes by the content where the name misleads.
    picture.setDevicePixelRatio(1);  // Qt has read a meaning of its own into the variant's suffix.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

// A file is decoded once for all the sizes and tints in which it is shown.
Job<QImage> decoded(const Variant& file, std::int64_t version, Start start) {
    const QString key = file.path + u'|' + QString::number(version);
    if (const auto* known = library().decoded.object(key)) return *known;
    Job<QImage> picture([path = file.path] { return decode(path); },
                        start == Start::Beside ? Queue::Last : Queue::None);
    const double bytes =
        std::clamp<double>(4.0 * file.size.width() * file.size.height(), kLeastBytes, 2 * kDecodedBytes);
    library().decoded.insert(key, new Job(picture), static_cast<qsizetype>(bytes));
    return picture;
}

QSize wholePixels(Size pixels) {
    // Rounding up lets pictures that are laid side by side meet without a seam.
    const auto side = [](double length) { return qCeil(std::clamp(length - 0.01, 1.0, kLongestSide)); };
    return {side(pixels.width), side(pixels.height)};
}

QImage tinted(QImage picture, Color tint) {
    const QColor factor = toQt(tint);
    const int red = factor.red();
    const int green = factor.green();
    const int blue = factor.blue();
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (const auto* end = pixel + picture.width(); pixel != end; ++pixel) {
            *pixel = qRgba(qRed(*pixel) * red / 255, qGreen(*pixel) * green / 255, qBlue(*pixel) * blue / 255,
                           qAlpha(*pixel));
        }
    }
    return picture;
}

QImage rounded(const QImage& picture, double radius) {
    QImage cut(picture.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.drawRoundedRect(cut.rect(), radius, radius);
    painter.end();
    return cut;
}

// The file that is read for a look, decoded now or on another thread.
Job<QImage> sourceOf(const ImageFill& image, std::int64_t version, const PictureLook& look, Start start) {
    return decoded(sharpest(image, version, wholePixels(look.pixels)), version, start);
}

// Needs no more than the decoded file, so that it may run on any thread.
QImage finish(QImage picture, const ImageFill& image, const PictureLook& look) {
    if (picture.isNull()) return picture;
    const QSize pixels = wholePixels(look.pixels);
    if (image.scaleX > 1) {
        const int width = std::max(1, qRound(picture.width() / image.scaleX));
        picture = picture.copy((picture.width() - width) / 2, 0, width, picture.height());
    }
    const bool isOversized = picture.width() > 2 * pixels.width() || picture.height() > 2 * pixels.height();
    if (isOversized || !isStretchedAsPainted(look.pixels) || look.isExact) {
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (look.flipX || look.flipY) picture.mirror(look.flipX, look.flipY);
    if (look.tint != kWhite) picture = tinted(std::move(picture), look.tint);
    picture = blurred(picture, image.blur * look.pixelScale);
    return look.cornerRadius > 0 ? rounded(picture, look.cornerRadius) : picture;
}

QString keyOf(const ImageFill& image, std::int64_t version, const PictureLook& look) {
    const QSize size = wholePixels(look.pixels);
    return toQt(fmt::format("{}|{}|{}|{}x{}|{}|{}|{}|{:d}{:d}{:d}|{}", static_cast<int>(image.folder), image.file,
                            version, size.width(), size.height(), toQt(look.tint).rgb(), image.scaleX, image.blur,
                            look.flipX, look.flipY, look.isExact, qRound(look.cornerRadius)));
}

void keep(const QString& key, const QImage& picture) {
    library().prepared.insert(key, new QImage(picture), std::max<qsizetype>(picture.sizeInBytes(), kLeastBytes));
}

// Hands a picture that another thread is finishing to the app's thread, unless a frame has already taken it, and has
// the nodes that left a picture out painted again.
void announcePrepared(const QString& key, int generation) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [key, generation] {
            if (generation != library().generation) return;
            // Unless a frame has taken it already, for a node of its own: others may have left it out before.
            if (const auto job = library().preparing.find(key); job != library().preparing.end()) {
                keep(key, job->second.get());  // Its thread is only returning it.
                library().preparing.erase(job);
            }
            if (Stage::exists()) stage().picturesArrived();
        },
        Qt::QueuedConnection);
}

// Prepares a look on another thread and tells the stage when it is ready, for a frame that leaves it out meanwhile.
void prepareBeside(const ImageFill& image, std::int64_t version, const PictureLook& look, const QString& key) {
    Job<QImage> source = sourceOf(image, version, look, Start::WhenNeeded);
    library().preparing.insert_or_assign(key,
                                         Job<QImage>([source, image, look, key, generation = library().generation] {
                                             QImage picture = finish(source.get(), image, look);
                                             announcePrepared(key, generation);
                                             return picture;
                                         }));
}

// A picture that another thread prepares, once it is ready; until then, nothing.
std::optional<QImage> takeIfPrepared(const QString& key) {
    auto& preparing = library().preparing;
    const auto job = preparing.find(key);
    if (job == preparing.end() || !job->second.isReady()) {
        ++library().leftOut;
        return std::nullopt;
    }
    QImage picture = job->second.get();
    keep(key, picture);
    preparing.erase(job);
    return picture;
}

}  // namespace

Size pictureSize(const ImageFill& image) {
    const QSizeF size = QImageReader(pathOf(image)).size().expandedTo({0, 0});
    return {size.width(), size.height()};
}

std::int64_t pictureVersion(const ImageFill& image) {
    std::error_code error;
    if (image.folder != Folder::Resources) {
        const auto path = device().pathOf(image.folder, image.file);
        return std::filesystem::last_write_time(path, error).time_since_epoch().count();
    }
    const auto [known, isNew] = library().resourceExists.try_emplace(image.file);
    if (isNew) {
        known->second = std::filesystem::is_regular_file(device().pathOf(image.folder, image.file), error);
        if (!known->second) logLine("WARNING: Picture not found: " + image.file);
    }
    return 0;
}

void readPictureSizesAhead() {
    if (library().variantsAhead || library().hasTakenVariants) return;
    library().variantsAhead.emplace(
        [root = device().pathOf(Folder::Resources, "").parent_path()] { return listVariants(root); });
}

void readAhead(const ImageFill& image, std::int64_t version, Size size, double cornerRadius, Color tint, bool flipX,
               bool flipY) {
    if (!Stage::exists()) return;
    const double scale = stage().screen().size.width / stage().visibleArea().width();
    const PictureLook look{.pixels = {size.width * scale, size.height * scale},
                           .tint = tint,
                           .pixelScale = scale,
                           .flipX = flipX,
                           .flipY = flipY,
                           .cornerRadius = cornerRadius * scale};
    const double pixels = look.pixels.width * look.pixels.height;
    if (isStretchedAsPainted(look.pixels)) {
        if (pixels >= kFewestPixelsReadAhead)
            decoded(sharpest(image, version, wholePixels(look.pixels)), version, Start::Beside);
        return;
    }
    auto& ahead = library().ahead;
    const QString key = keyOf(image, version, look);
    if (library().prepared.contains(key) || ahead.contains(key) || library().preparing.contains(key)) return;
    if (pixels >= kFewestPixelsLeftOut) return prepareBeside(image, version, look, key);
    const double held = std::accumulate(ahead.begin(), ahead.end(), pixels,
                                        [](double sum, const auto& guess) { return sum + guess.second.pixels; });
    if (held > kMostPixelsAhead) std::erase_if(ahead, [](const auto& guess) { return guess.second.picture.isReady(); });
    // The file is read by the same thread, and whoever needs it meanwhile waits for that instead of reading it again.
    Job<QImage> source = sourceOf(image, version, look, Start::WhenNeeded);
    ahead.insert_or_assign(
        key, Guess{Job<QImage>([source, image, look] { return finish(source.get(), image, look); }), pixels});
}

bool isStretchedAsPainted(Size pixels) {
    return pixels.width * pixels.height > kMostResampledPixels;
}

// A mirrored look of a picture whose plain look is kept or read ahead, as that of a shape that was flipped after it was
// given its picture: the mirroring is all that tells them apart, unless something that is worked out from the pixels
// around each one follows it.
std::optional<QImage> mirroredFromPlain(const ImageFill& image, std::int64_t version, const PictureLook& look) {
    if ((!look.flipX && !look.flipY) || look.cornerRadius > 0 || image.blur * look.pixelScale > 1) return std::nullopt;
    PictureLook plain = look;
    plain.flipX = plain.flipY = false;
    const QString key = keyOf(image, version, plain);
    if (const QImage* cached = library().prepared.object(key)) return cached->mirrored(look.flipX, look.flipY);
    const auto guessed = library().ahead.find(key);
    if (guessed == library().ahead.end()) return std::nullopt;
    return guessed->second.picture.get().mirrored(look.flipX, look.flipY);
}

std::optional<QImage> preparedPicture(const ImageFill& image, std::int64_t version, const PictureLook& look) {
    const QString key = keyOf(image, version, look);
    if (const QImage* cached = library().prepared.object(key)) return *cached;
    if (library().preparing.contains(key)) return takeIfPrepared(key);
    auto& ahead = library().ahead;
    const auto guessed = ahead.find(key);
    QImage picture;
    if (guessed != ahead.end()) {
        picture = guessed->second.picture.get();
        ahead.erase(guessed);
    } else if (auto mirrored = mirroredFromPlain(image, version, look)) {
        picture = *std::move(mirrored);
    } else {
        picture = finish(sourceOf(image, version, look, Start::WhenNeeded).get(), image, look);
    }
    keep(key, picture);
    return picture;
}

bool isPreparedAhead(Size pixels) {
    return isStretchedAsPainted(pixels) && std::max(pixels.width, pixels.height) <= kLongestSide;
}

std::optional<QImage> preparedAhead(const ImageFill& image, std::int64_t version, PictureLook look) {
    look.isExact = true;
    const QString key = keyOf(image, version, look);
    if (const QImage* cached = library().prepared.object(key)) return *cached;
    if (library().preparing.contains(key)) return takeIfPrepared(key);
    prepareBeside(image, version, look, key);
    ++library().leftOut;
    return std::nullopt;
}

bool isDecoded(const ImageFill& image, std::int64_t version, const PictureLook& look) {
    return sourceOf(image, version, look, Start::WhenNeeded).isReady();
}

std::uint64_t picturesLeftOut() {
    return library().leftOut;
}

Job<QImage> prepareForFrames(std::function<QImage()> work) {
    const std::uint64_t id = ++library().lastForFrames;
    Job<QImage> job(
        [work = std::move(work), id, generation = library().generation] {
            QImage picture = work();
            if (auto* app = QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                    app,
                    [id, generation] {
                        if (generation != library().generation) return;
                        if (const auto job = library().forFrames.find(id); job != library().forFrames.end()) {
                            job->second.get();  // Its thread is only returning it.
                            library().forFrames.erase(job);
                        }
                        if (Stage::exists()) stage().picturesArrived();
                    },
                    Qt::QueuedConnection);
            }
            return picture;
        },
        Queue::First);
    library().forFrames.emplace(id, job);
    return job;
}

bool picturesPending() {
    return !library().preparing.empty() || !library().forFrames.empty();
}

void awaitPictures() {
    for (auto& [key, job] : std::exchange(library().preparing, {})) keep(key, job.get());
    for (const auto& [id, job] : std::exchange(library().forFrames, {})) job.get();
}

QImage blurred(const QImage& picture, double pixels) {
    if (pixels <= 1) return picture;
    const QSize small = (picture.size() / pixels).expandedTo({1, 1});
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage blurredAlong(const QImage& picture, BlurPass pass, Qt::Orientation axis) {
    const int reach = static_cast<int>(std::floor(pass.size / 2));
    if (reach < 1 || pass.sigma <= 0) return picture;
    std::vector<double> weights;
    for (int step = -reach; step <= reach; ++step)
        weights.push_back(std::exp(-step * step / (2 * pass.sigma * pass.sigma)));
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    const bool across = axis == Qt::Horizontal;
    for (int y = 0; y < source.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            std::array<double, 4> sum{};
            for (std::size_t tap = 0; tap < weights.size(); ++tap) {
                const int step = static_cast<int>(tap) - reach;
                const int sx = across ? x + step : x;
                const int sy = across ? y : y + step;
                if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
                const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                const double weight = weights[tap] / total;
                sum[0] += weight * qRed(pixel);
                sum[1] += weight * qGreen(pixel);
                sum[2] += weight * qBlue(pixel);
                sum[3] += weight * qAlpha(pixel);
            }
            const auto channel = [&](std::size_t index) { return static_cast<int>(std::lround(sum[index])); };
            out[x] = qRgba(channel(0), channel(1), channel(2), channel(3));
        }
    }
    return result;
}

namespace {

constexpr double kPixelsPerThread = 100'000;

// The frame's pixels, where other threads may paint `pixels` of the canvas through pictures of their own, each within
// its own rows. That needs the painter to paint whole pixels of a picture, over what lies there, clipped to no more
// than the canvas.
const QImage* sharedFrame(const Canvas& canvas, const QPainter& painter, const QRect& pixels) {
    const QImage* device = deviceImage(painter);
    if (!device || !canvas.toPixels.isUpright() || !painter.deviceTransform().isIdentity() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.clipBoundingRect().toAlignedRect() != covered(canvas.clip) ||
        1.0 * pixels.width() * pixels.height() < 2 * kPixelsPerThread)
        return nullptr;
    return device;
}

// A picture that paints on the frame's own pixels.
QImage sameAs(const QImage& frame) {
    return {const_cast<uchar*>(frame.constBits()), frame.width(), frame.height(), frame.bytesPerLine(), frame.format()};
}

}  // namespace

void fillInBands(const Canvas& canvas, const QRect& pixels, const QColor& color) {
    QPainter& painter = canvas.beginInPixels();
    const auto fill = [&](QPainter& on, int first, int end) {
        for (int top = pixels.top() + first * kRunsPerBand; top < pixels.top() + end * kRunsPerBand;
             top += kRunsPerBand) {
            on.fillRect(pixels & QRect(pixels.left(), top, pixels.width(), kRunsPerBand), color);
        }
    };
    const int bands = (pixels.height() + kRunsPerBand - 1) / kRunsPerBand;
    const QImage* frame = sharedFrame(canvas, painter, pixels);
    if (!frame) return fill(painter, 0, bands);
    inBands(bands, 1.0 * pixels.width() * pixels.height(), kPixelsPerThread, [&](int first, int end) {
        QImage same = sameAs(*frame);
        QPainter part(&same);
        part.setOpacity(canvas.alpha);
        fill(part, first, end);
    });
}

void copyPicture(const Canvas& canvas, QPoint corner, const QImage& picture) {
    QPainter& painter = canvas.beginInPixels();
    const QRect pixels = QRect(corner, picture.size()) & covered(canvas.clip);
    const QImage* frame = sharedFrame(canvas, painter, pixels);
    if (!frame) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(corner, picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        return;
    }
    inBands(pixels.height(), 1.0 * pixels.width() * pixels.height(), kPixelsPerThread, [&](int first, int end) {
        // The frame's pixels themselves, which each thread paints within its own rows alone.
        QImage same = sameAs(*frame);
        QPainter part(&same);
        part.setOpacity(canvas.alpha);
        const QRect rows(pixels.left(), pixels.top() + first, pixels.width(), end - first);
        part.drawImage(rows.topLeft(), picture, rows.translated(-corner));
    });
}

void copyInBands(const Canvas& canvas, QPoint corner, const QImage& picture, const QRect& part) {
    QPainter& painter = canvas.beginInPixels();
    const QRect pixels = QRect(corner, part.size()) & covered(canvas.clip);
    const QPoint from = part.topLeft() + (pixels.topLeft() - corner);
    const QImage* frame = sharedFrame(canvas, painter, pixels);
    // Where Qt would blend or convert, it does.
    if (!frame || frame->format() != picture.format() || picture.hasAlphaChannel() || painter.opacity() < 1 ||
        !frame->rect().contains(pixels) || !picture.rect().contains(QRect(from, pixels.size()))) {
        return painter.drawImage(corner, picture, part);
    }
    copyPixels(picture, QRect(from, pixels.size()), const_cast<QImage&>(*frame), pixels.topLeft());
}

void copyPixels(const QImage& from, const QRect& part, QImage& to, QPoint corner) {
    const std::ptrdiff_t depth = from.depth() / 8;
    const auto length = static_cast<std::size_t>(part.width() * depth);
    inBands(part.height(), 1.0 * part.width() * part.height(), kPixelsPerThread, [&](int first, int end) {
        for (int row = first; row < end; ++row) {
            // Through its constant pixels, so that a picture that a painter paints on is not copied for the threads.
            std::memcpy(const_cast<uchar*>(std::as_const(to).constScanLine(corner.y() + row)) + (corner.x() * depth),
                        from.constScanLine(part.top() + row) + (part.left() * depth), length);
        }
    });
}

void movePixels(QImage& picture, const QRect& part, QPoint by) {
    const std::ptrdiff_t depth = picture.depth() / 8;
    const std::ptrdiff_t stride = picture.bytesPerLine();
    // Through its constant pixels, so that a picture that a painter paints on is not copied for the threads.
    uchar* const bits = const_cast<uchar*>(std::as_const(picture).constBits());
    const auto at = [&](int x, int y) { return bits + (y * stride) + (x * depth); };
    const double cost = 1.0 * part.width() * part.height();
    if (by.y() == 0) {
        inBands(part.height(), cost, kPixelsPerThread, [&](int first, int end) {
            for (int y = part.top() + first; y < part.top() + end; ++y)
                std::memmove(at(part.left() + by.x(), y), at(part.left(), y), part.width() * depth);
        });
        return;
    }
    // Each thread moves its own columns, in the order of the rows that reads each row before it is written.
    inBands(part.width(), cost, kPixelsPerThread, [&](int first, int end) {
        const auto length = static_cast<std::size_t>((end - first) * depth);
        for (int row = 0; row < part.height(); ++row) {
            const int y = by.y() < 0 ? part.top() + row : part.bottom() - row;
            std::memcpy(at(part.left() + first, y + by.y()), at(part.left() + first, y), length);
        }
    });
}

const QImage* deviceImage(const QPainter& painter) {
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1) return nullptr;
    return static_cast<const QImage*>(device);
}

void stretchPicture(const Canvas& canvas, const Box& area, const QImage& picture) {
    constexpr int kRunsPerRow = 3;  // The row and its two soft ends.
    const auto stretch = [&](QPainter& painter, QRect) { painter.drawImage(toQt(area), picture); };
    const QPainter& painter = canvas.beginInPixels();
    const QRect pixels = snapped(canvas.toPixels.map(area).grown(2), canvas.clip);
    const QImage* frame = sharedFrame(canvas, painter, pixels);
    if (!frame) return drawInBands(canvas, area, kRunsPerRow, stretch);
    // Bands as `drawInBands` makes them, so that the pixels are the same.
    const QRect clip = covered(canvas.clip);
    const QPainter::RenderHints hints = painter.renderHints();
    const QTransform toPixels(canvas.toPixels.a, canvas.toPixels.b, canvas.toPixels.c, canvas.toPixels.d,
                              canvas.toPixels.shift.x, canvas.toPixels.shift.y);
    const int rows = kRunsPerBand / kRunsPerRow;
    const int bands = (pixels.height() + rows - 1) / rows;
    inBands(bands, 1.0 * pixels.width() * pixels.height(), kPixelsPerThread, [&](int first, int end) {
        // The frame's pixels themselves, which each thread paints within its own bands alone.
        QImage same = sameAs(*frame);
        QPainter part(&same);
        part.setRenderHints(hints);
        part.setOpacity(canvas.alpha);
        for (int band = first; band < end; ++band) {
            part.setClipRect(QRect(pixels.left(), pixels.top() + band * rows, pixels.width(), rows) & clip);
            part.setTransform(toPixels);
            part.drawImage(toQt(area), picture);
            part.resetTransform();
        }
    });
}

void forgetPictures() {
    dropQueuedJobs();
    library().preparing.clear();
    library().ahead.clear();
    library().forFrames.clear();
    ++library().generation;
    library().variants.clear();
    library().variantsAhead.reset();
    library().hasTakenVariants = false;
    library().otherFiles.clear();
    library().decoded.clear();
    library().prepared.clear();
    library().resourceExists.clear();
}

}  // namespace tessavo
