/*
 * Passes a picture and a message on by the first way that works. A false from showSheet() leads on
 * to the next way, and the caller's onClose travels along into whichever one comes up.
 */
#include "widgets/utils/sharing.h"

#include "framework/debug_print.h"
#include "platform/device/device.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

std::string_view actionOf(const SheetResult& result) {
    return result.sent ? "sent" : "cancelled";
}

void offerToSave(const std::string& imagePath, const Callback<>& onClose) {
    QVG.showAlert({.title = "Save to Photos",
                   .message = "Would you like to save this Share Card to your camera roll?",
                   .buttons = {QVG.translate("cancel"), QVG.translate("yes")},
                   .onClose = [imagePath, onClose](AlertResult result) {
                       if (result.clicked(2)) native().saveToPhotoLibrary(imagePath);
                       onClose();
                   }});
}

}  // namespace

void send_email() {
    const std::string subject = setup.HELP_EMAIL_TITLE();
    debugPrint("QV_Utils", subject);
    native().composeMail({.to = setup.EMAIL_ADDRESS, .subject = subject});
}

void socialShare(const ShareOptions& options) {
    Sheet sheet{.message = options.message};
    // Without a file name the image path is left unset and the sheet carries the message alone.
    if (!options.filename.empty()) sheet.imagePath = device().pathOf(options.baseDir, options.filename).string();
    // The callback holds its own copy of onClose, because the options are only borrowed and may be
    // gone by the time the user is done.
    const auto onShared = [onClose = options.onClose](const SheetResult& result) {
        logLine(tabbed("(name, type, activity, action):", "popup", "activity", result.activity, actionOf(result)));
        onClose();
    };
    if (native().showSheet(sheet, onShared)) return;

    // The same sheet is turned into a post, so it keeps the message and the picture from above.
    sheet.kind = SheetKind::SocialPost;
    sheet.service = "twitter";
    sheet.url = setup.DOWNLOAD_URL;
    const auto onPosted = [onClose = options.onClose](const SheetResult& result) {
        logLine(
            tabbed("(name, type, action, limitReached):", "popup", "social", actionOf(result), result.limitReached));
        onClose();
    };
    if (!native().showSheet(sheet, onPosted)) offerToSave(sheet.imagePath, options.onClose);
}

}  // namespace tessavo
