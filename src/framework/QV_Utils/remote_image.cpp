#include "framework/QV_Utils/remote_image.h"

#include "framework/QV_Utils/data_files.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/net/network.h"

namespace tessavo {
namespace {

std::string pathOf(const RemoteImage& image) {
    return device().pathOf(image.folder, image.fileName).string();
}

Lifetime download(const Node& owner, const RemoteImage& image, std::string_view caller, std::function<Shape&()> show) {
    if (image.fileName.empty()) {
        logLine("ERROR: no destination filename supplied to " + std::string(caller));
        return {};
    }
    const auto onDone = [path = pathOf(image), listener = image.listener, show = std::move(show)](bool saved) {
        listener({.isError = !saved, .fullPath = path, .target = saved ? Handle<Shape>(show()) : Handle<Shape>()});
    };
    return network().download(owner.lifetime(), image.request, pathOf(image), onDone);
}

}  // namespace

Lifetime new_remote_image(Shape& target, const RemoteImage& image) {
    const auto showFile = [&target, fill = ImageFill{image.fileName, image.folder}]() -> Shape& {
        return target.fillImage(fill);
    };
    const FileState state = shouldUpdateFile(image.fileName, image.folder);
    if (state == FileState::Missing) {
        target.fillImage({image.defaultImage});
    } else {
        image.listener({.cached = true, .fullPath = pathOf(image), .target = showFile()});
    }
    if (state == FileState::Fresh && !image.force_update) return {};
    return download(target, image, "rtn.new_remote_image()", showFile);
}

Lifetime loadRemoteImage(Group& parent, const RemoteImage& image, Point place) {
    const Image::Options file{.file = image.fileName, .folder = image.folder};
    return download(parent, image, "loadRemoteImage()", [&parent, file, place]() -> Shape& {
        auto& picture = parent.add<Image>(file);
        picture.setPosition(place);
        return picture;
    });
}

}  // namespace tessavo
