/*
 * Each way out tries a system screen first and falls back to the clipboard with a toast. Only when
 * a system call reports success does claimReward run; it waits and then asks the server, whose
 * answer shows an alert if the reward is granted. The invitation exists in two forms, plain for a
 * text message or the clipboard and HTML for a mail.
 */
#include "app/menu/outreach.h"

#include <fmt/core.h>

#include "client/api_connection/api_connection.h"
#include "framework/QV_Utils/strings.h"
#include "platform/device/native.h"
#include "widgets/popups/QV_Message.h"

namespace tessavo {
namespace {

// Long enough for the other program to come to the front first.
constexpr Millis kClaimDelay = 1500ms;

void thankIfGranted(const ApiReply<>& reply) {
    if (reply.http_status != FreebieOptions::kGranted) return;
    QVG.showAlert({.title = QVG.translate("share_good_title"),
                   .message = QVG.translate("share_good_body"),
                   .buttons = {QVG.translate("ok")}});
}

void claimReward(FreebieType type) {
    // The timer and the request are both bound to the API object's lifetime, not to a screen's, so
    // closing the menu during the delay does not cancel the claim.
    loop().after(QVG.API->lifetime(), kClaimDelay,
                 [type] { QVG.API->freebie(QVG.API->lifetime(), {.freebie_type = type, .onFinish = thankIfGranted}); });
}

void leaveOnClipboard(std::string_view text, std::string_view toastKey) {
    native().setClipboard(text);
    showToast(QVG.translate(toastKey));
}

std::string invitationText() {
    const std::string text = QVG.translate("share_msg") + setup.NICE_NAME + "!";
    return setup.DOWNLOAD_URL.empty() ? text : text + " 👉 " + setup.DOWNLOAD_URL;
}

Mail invitationMail() {
    std::string app = htmlEscaped(setup.NICE_NAME);
    // The name is escaped before it is wrapped in the link; escaping the finished anchor would
    // show its tags as text.
    if (!setup.DOWNLOAD_URL.empty()) app = fmt::format("👉 <a href={}>{}</a>", htmlEscaped(setup.DOWNLOAD_URL), app);
    return {.subject = QVG.translate("share_msg_title"),
            .body = fmt::format("<html><body>{}{}<br> {}</body></html>", htmlEscaped(QVG.translate("share_msg")), app,
                                htmlEscaped(QVG.translate("share_msg_body_ext"))),
            .isBodyHtml = true};
}

const std::string& brandAppLink() {
    if (QV_Defaults.DEVICE_TYPE == "ios") return setup.BRAND_IOS_URL;
    return QV_Defaults.DEVICE_TYPE == "android" ? setup.BRAND_ANDROID_URL : setup.BRAND_WEB_URL;
}

}  // namespace

void shareApp() {
    // The mail is built and offered only when the text message sheet answers false.
    const bool shown = native().showSheet({.kind = SheetKind::TextMessage, .message = invitationText()}) ||
                       native().composeMail(invitationMail());
    if (!shown) return leaveOnClipboard(invitationText(), "copied_message");
    claimReward(FreebieType::SharedApp);
}

void followBrand() {
    const bool opened = native().openUrl(native().canOpenUrl(brandAppLink()) ? brandAppLink() : setup.BRAND_WEB_URL);
    if (!opened) return leaveOnClipboard(setup.BRAND_WEB_URL, "copied_link");
    claimReward(FreebieType::FollowedBrand);
}

}  // namespace tessavo
