#pragma once

#include <QImage>
#include <functional>
#include <optional>

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/loop/workers.h"

// For the platform's own sources: picture files, read on first use and kept ready to paint.
namespace tessavo {

// The size of the file in pixels; empty when it can't be read.
Size pictureSize(const ImageFill& image);

// Changes when the file is replaced. Warns, once, of a resource that is missing.
std::int64_t pictureVersion(const ImageFill& image);

// All that is done to a picture once, so that painting it is a plain copy.
struct PictureLook {
    Size pixels;
    Color tint = kWhite;
    double pixelScale = 1;
    bool flipX = false;
    bool flipY = false;
    double cornerRadius = 0;  // In pixels.
    bool isExact = false;     // Resampled to `pixels` even where it is stretched as painted.
};

// Reads the sizes of all the pictures among the resources beside the app's thread, so that the pages that show them
// first need not. For once the app has started.
void readPictureSizesAhead();

// Starts to read the file on other threads, and where it will be resampled, to prepare it for being shown in `tint` at
// `size` (in content units) with corners of `cornerRadius`, mirrored as the flips say, so that both are ready for its
// first frame, or, for a large picture, so that its first frame can leave it out until it is.
void readAhead(const ImageFill& image, std::int64_t version, Size size, double cornerRadius, Color tint = kWhite,
               bool flipX = false, bool flipY = false);

// Whether a picture is so large that resampling it would hold up its first frame. It keeps the size of its file,
// unless that is more than twice what is needed.
bool isStretchedAsPainted(Size pixels);

// Null when the picture can't be read. Nothing while another thread prepares it, since it was read ahead and is so
// large that the frame would wait for it: the stage is told when it is ready.
std::optional<QImage> preparedPicture(const ImageFill& image, std::int64_t version, const PictureLook& look);

// Whether a picture that is stretched as painted can be resampled to the size that it is shown at instead, on
// another thread, so that painting it is a plain copy.
bool isPreparedAhead(Size pixels);
// Such a picture once it is ready. Until then it is being prepared, and the stage is told when it is.
std::optional<QImage> preparedAhead(const ImageFill& image, std::int64_t version, PictureLook look);
// Whether the file for the look has been decoded, so that preparing it now would not wait.
bool isDecoded(const ImageFill& image, std::int64_t version, const PictureLook& look);
// Has a thread of the app's own make a picture for a frame, before the pictures that are being read ahead. A frame
// that finds it unready leaves it out, and the stage is told when it is ready; `awaitPictures` waits for it.
Job<QImage> prepareForFrames(std::function<QImage()> work);
// Counts the paints that left a picture out, or stretched a rougher one, because it was still being prepared.
std::uint64_t picturesLeftOut();
// Whether any picture is being prepared on another thread, and a wait until none is.
bool picturesPending();
void awaitPictures();

QImage blurred(const QImage& picture, double pixels);
// A Gaussian pass along one axis, with its length and sigma in pixels; beyond the picture lies nothing.
QImage blurredAlong(const QImage& picture, BlurPass pass, Qt::Orientation axis);

// Forgets every picture and every warning.
void forgetPictures();

}  // namespace tessavo
