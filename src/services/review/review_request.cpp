#include "services/review/review_request.h"

#include "base/number.h"
#include "framework/QV_Defaults.h"
#include "framework/QV_Globals.h"
#include "framework/setup.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

constexpr double kFirstVersionWithSheet = 10.3;

// Four characters read "17.5.1" as 17.5; of "9.3.5" they make no number, which is rightly too old.
bool hasSystemSheet(const ReviewSheet& sheet) {
    return QV_Defaults.DEVICE_TYPE == "ios" &&
           parseNumber(sheet.systemVersion().substr(0, 4)).value_or(0) >= kFirstVersionWithSheet;
}

std::string store() {
    return std::string(storeName(setup.DEVICE_STORE));
}

void logAction(const std::string& action) {
    QVG.analytics.logEvent("App Review", {{"action", action}, {"device", store()}});
}

void onAnswer(AlertResult result) {
    if (!result.clicked(1)) return logAction("no thanks");
    native().showRatingPopup(thisAppsRating());
    logAction("accepted");
}

}  // namespace

ReviewWay requestReview(ReviewSheet& sheet) {
    if (hasSystemSheet(sheet)) {
        sheet.request();
        logAction("prompted iOS 13 and up");
        return ReviewWay::SystemSheet;
    }
    QVG.showAlert({.title = QVG.translate("how_we_doing"),
                   .message = QVG.translate("leave_review"),
                   .buttons = {QVG.translate("sure"), QVG.translate("no_thanks")},
                   .onClose = onAnswer});
    logAction("prompted");
    return ReviewWay::OwnAlert;
}

}  // namespace tessavo
