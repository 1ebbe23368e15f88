#pragma once

#include <QImage>

#include "platform/display/shapes.h"

// For the platform's own sources: picture files, read on first use and kept ready to paint.
namespace tessavo {

// The size of the file in pixels; empty when it can't be read.
Size pictureSize(const ImageFill& image);

// Changes when the file is replaced. Warns, once, of a resource that is missing.
std::int64_t pictureVersion(const ImageFill& image);

// Starts to decode a large picture on another thread, so that it is ready for its first frame. `size` is in content
// units.
void readAhead(const ImageFill& image, std::int64_t version, Size size);

// All that is done to a picture once, so that painting it is a plain copy.
struct PictureLook {
    Size pixels;
    Color tint = kWhite;
    double pixelScale = 1;
    bool flipX = false;
    bool flipY = false;
    double cornerRadius = 0;  // In pixels.
};

// Whether a picture is so large that resampling it would hold up its first frame. It keeps the size of its file,
// unless that is more than twice what is needed.
bool isStretchedAsPainted(Size pixels);

// Null when the picture can't be read.
QImage preparedPicture(const ImageFill& image, std::int64_t version, const PictureLook& look);

QImage blurred(const QImage& picture, double pixels);

// Forgets every picture and every warning.
void forgetPictures();

}  // namespace tessavo
