#pragma once

#include <QImage>

#include "platform/display/shapes.h"

// For the platform's own sources: picture files, read on first use and kept ready to paint.
namespace tessavo {

// The size of the file in pixels; empty when it can't be read.
Size pictureSize(const ImageFill& image);

// Changes when the file is replaced. Warns, once, of a resource that is missing.
std::int64_t pictureVersion(const ImageFill& image);

// The picture at `pixels`, tinted; null when it can't be read.
QImage preparedPicture(const ImageFill& image, std::int64_t version, Size pixels, Color tint, double pixelScale);

QImage blurred(const QImage& picture, double pixels);

// Forgets every picture and every warning.
void forgetPictures();

}  // namespace tessavo
