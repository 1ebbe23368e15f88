/*
 * Shows pictures from the web by way of a file on the device. Both public functions end in one
 * download routine, which saves the reply, calls the `show` function it was given and then informs
 * the listener. They differ in what `show` does, filling an existing shape or adding a new image,
 * and in whether a file already there is used first.
 */
#include "framework/QV_Utils/remote_image.h"

#include "framework/QV_Utils/data_files.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/net/network.h"

namespace tessavo {
namespace {

// What the event for a file that was there already claims to have transferred.
constexpr std::size_t kCachedBytes = 6414;

RemoteImageEvent::File fileOf(const RemoteImage& image) {
    return {image.folder, image.fileName, device().pathOf(image.folder, image.fileName).string()};
}

// A reply other than 2xx, and one that cannot be written whole, leaves the file as it was.
Lifetime download(const Node& owner, const RemoteImage& image, std::string_view caller, std::function<Shape&()> show) {
    // Without a file name no request starts: the caller gets an empty `Lifetime`, and the listener
    // hears nothing of the download.
    if (image.fileName.empty()) {
        logLine("ERROR: no destination filename supplied to " + std::string(caller));
        return {};
    }
    // The reply comes later, so the handler keeps its own copies of the file details and the
    // listener rather than a reference to `image`.
    const auto onResponse = [file = fileOf(image), listener = image.listener,
                             show = std::move(show)](const HttpResponse& response) {
        // The order matters: the file is written only after a whole reply with a 2xx status, so
        // the body of a 404 never replaces a picture.
        const bool saved = !response.error && response.status / 100 == 2 && writeFile(file.fullPath, response.body);
        // A 404 or a failed write leaves `isError` false. What tells a listener that the picture
        // arrived is `response`.
        RemoteImageEvent event{.isError = response.error.has_value(),
                               .status = response.status,
                               .bytesEstimated = response.body.size(),
                               .bytesTransferred = response.body.size()};
        if (saved) {
            event.response = file;
            // The picture is put up before the listener is called, so the listener can already
            // work with `target`.
            event.target = show();
        }
        listener(event);
    };
    return network().request(owner.lifetime(), image.request, onResponse);
}

}  // namespace

Lifetime new_remote_image(Shape& target, const RemoteImage& image) {
    // `target` is held by reference, which is why the request is tied to the target's lifetime.
    // The fill is a copy, as `image` may be gone by then.
    const auto showFile = [&target, fill = ImageFill{image.fileName, image.folder}]() -> Shape& {
        return target.fillImage(fill);
    };
    const FileState state = shouldUpdateFile(image.fileName, image.folder);
    if (state == FileState::Missing) {
        target.fillImage({image.defaultImage});
    } else {
        showFile();
        image.listener({.bytesEstimated = kCachedBytes, .bytesTransferred = kCachedBytes, .response = fileOf(image)});
    }
    // A file that is there but not fresh has been shown by now and is still downloaded, so the
    // listener can hear twice: first of the old file, then of the download.
    if (state == FileState::Fresh && !image.force_update) return {};
    return download(target, image, "rtn.new_remote_image()", showFile);
}

Lifetime loadRemoteImage(Group& parent, const RemoteImage& image, Point place) {
    const Image::Options file{.file = image.fileName, .folder = image.folder};
    // The image is made only once the file is saved, so a failed download adds nothing to
    // `parent`.
    return download(parent, image, "loadRemoteImage()", [&parent, file, place]() -> Shape& {
        auto& picture = parent.add<Image>(file);
        picture.setPosition(place);
        return picture;
    });
}

}  // namespace tessavo
