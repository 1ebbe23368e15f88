#include "platform/display/pictures.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/display/canvas.h"

namespace tessavo {
namespace {

constexpr qsizetype kCacheBytes = 32 << 20;
constexpr double kLongestSide = 4096;

struct Library {
    QCache<QString, QImage> prepared{kCacheBytes};
    std::map<std::string, bool, std::less<>> resourceExists;
};

Library& library() {
    static Library library;
    return library;
}

QString pathOf(const ImageFill& image) {
    return QString::fromStdString(device().pathOf(image.folder, image.file).string());
}

// The smallest variant that has at least `pixels`, or else the largest.
QString sharpestPath(const ImageFill& image, QSize pixels) {
    QString path = pathOf(image);
    if (image.folder != Folder::Resources) return path;
    const QString plain = path;
    const QSize own = QImageReader(plain).size();
    int scale = 1;
    for (const int next : {2, 4}) {
        if (own.width() * scale >= pixels.width() && own.height() * scale >= pixels.height()) break;
        QString variant = plain;
        variant.insert(plain.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(next));
        if (!QFile::exists(variant)) break;
        path = variant;
        scale = next;
    }
    return path;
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

QImage prepare(const ImageFill& image, QSize pixels, Color tint, double pixelScale) {
    QImageReader reader(sharpestPath(image, pixels));
    reader.setDecideFormatFromContent(true);  // Downloads are named by us, whatever they hold.
    QImage picture = reader.read();
    if (picture.isNull()) return picture;
    picture.setDevicePixelRatio(1);  // Qt has read a meaning of its own into the variant's suffix.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.scaleX > 1) {
        const int width = std::max(1, qRound(picture.width() / image.scaleX));
        picture = picture.copy((picture.width() - width) / 2, 0, width, picture.height());
    }
    picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (tint != kWhite) picture = tinted(std::move(picture), tint);
    return blurred(picture, image.blur * pixelScale);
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

QImage preparedPicture(const ImageFill& image, std::int64_t version, Size pixels, Color tint, double pixelScale) {
    // Rounding up lets pictures that are laid side by side meet without a seam.
    const auto side = [](double length) { return qCeil(std::clamp(length - 0.01, 1.0, kLongestSide)); };
    const QSize size(side(pixels.width), side(pixels.height));
    const QString key = toQt(fmt::format("{}|{}|{}|{}x{}|{}|{}|{}", static_cast<int>(image.folder), image.file, version,
                                         size.width(), size.height(), toQt(tint).rgb(), image.scaleX, image.blur));
    if (const QImage* cached = library().prepared.object(key)) return *cached;
    QImage picture = prepare(image, size, tint, pixelScale);
    library().prepared.insert(key, new QImage(picture), std::max<qsizetype>(picture.sizeInBytes(), 1024));
    return picture;
}

QImage blurred(const QImage& picture, double pixels) {
    if (pixels <= 1) return picture;
    const QSize small = (picture.size() / pixels).expandedTo({1, 1});
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void forgetPictures() {
    library().prepared.clear();
    library().resourceExists.clear();
}

}  // namespace tessavo
