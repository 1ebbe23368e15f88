#pragma once

#include <string>

#include "base/callback.h"
#include "framework/setup.h"
#include "platform/device/folder.h"

namespace tessavo {

// Opens a mail to the support address.
void send_email();

struct ShareOptions {
    std::string filename;  // Of a picture.
    Folder baseDir = Folder::Documents;
    std::string message = "View ANY " + setup.social_network + " account with Tessavo --> " + setup.DOWNLOAD_URL;
    Callback<> onClose;  // Called once the user is done, whatever came of it.
};

// Offers the system's share sheet, or else its post sheet, or else to save the picture among the user's photos.
void socialShare(const ShareOptions& options);

}  // namespace tessavo
