#pragma once

#include <string>

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/net/http.h"

// Pictures from the web, kept as files. Only http(s) addresses are downloaded, no file name can leave its folder, and a
// download that fails leaves the file as it was.
namespace tessavo {

// What a listener hears of a picture: an event at once for a file that was there already, and then each event of the
// download that may follow.
struct RemoteImageEvent {
    // Where the picture is kept.
    struct File {
        Folder baseDirectory = Folder::Documents;
        std::string filename;
        std::string fullPath;
    };

    std::string name = "networkRequest";
    std::string phase = "ended";
    bool isError = false;       // No whole reply came.
    std::optional<int> status;  // The reply's HTTP status; none for the file that was there.
    std::size_t bytesEstimated = 0;
    std::size_t bytesTransferred = 0;
    std::optional<File> response;  // None when a download brought no picture.
    Handle<Shape> target;          // What shows a downloaded picture; empty otherwise.
};

struct RemoteImage {
    HttpRequest request;
    std::string fileName;
    Folder folder = Folder::Documents;
    bool force_update = false;  // Downloads although the file is less than a day old.
    std::string defaultImage = "QV_Modules/images/emptyImage.png";
    Callback<const RemoteImageEvent&> listener;
};

// Fills `target` with the cached file, of which the listener hears inside this call, or else with the default image.
// Unless the file is fresh, it is then downloaded and shown, and the listener hears of the outcome.
// Answers the download, if any, which ends with the target.
Lifetime new_remote_image(Shape& target, const RemoteImage& image);

// Always downloads, and then adds the picture to `parent`, at its own size.
Lifetime loadRemoteImage(Group& parent, const RemoteImage& image, Point place = {});

}  // namespace tessavo
