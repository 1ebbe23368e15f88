/*
 * Keeps the number of spinner users in the shared globals and switches the system's spinner by it.
 */
#include "framework/QV_Utils/activity_indicator.h"

#include <algorithm>

#include "framework/debug_print.h"
#include "platform/device/native.h"

namespace tessavo {

void setActivityIndicator(bool on, std::string_view callerTag) {
    debugPrint("QV_Utils", "setActivityIndicator");
    // Held at zero, so that a surplus release does not swallow the next request.
    QVG.spinnerCount = std::max(QVG.spinnerCount + (on ? 1 : -1), 0);
    // With two users, the first release leaves 1 and the spinner stays.
    if (QVG.spinnerCount == (on ? 1 : 0)) native().setActivityIndicator(on);
    debugPrint("QV_Utils", callerTag, on ? "set activity spinner" : "reduced activity spinner");
}

void killActivityIndicator(std::string_view callerTag) {
    QVG.spinnerCount = 0;
    native().setActivityIndicator(false);
    debugPrint("QV_Utils", callerTag, "kill activity spinner");
}

}  // namespace tessavo
