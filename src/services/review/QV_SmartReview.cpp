#include "services/review/QV_SmartReview.h"

#include "framework/QV_Defaults.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/time_format.h"
#include "platform/device/device.h"
#include "platform/loop/loop.h"
#include "services/review/review_request.h"

namespace tessavo {
namespace {

constexpr std::int64_t kMinimumInterval = std::int64_t{120} * kSecondsPerDay;
constexpr auto kOpenCount = "smartReviewAppOpenCount";
constexpr auto kLastAsked = "smartReviewLastAskedTime";

void countOpen(SystemEvent event) {
    if (event != SystemEvent::Start && event != SystemEvent::Resume) return;
    QVG.saveFile.set(kOpenCount, QVG.saveFile[kOpenCount].integer().value_or(0) + 1);
}

}  // namespace

QV_SmartReview::QV_SmartReview(ReviewSheet& sheet) : sheet_(sheet) {
    device().systemEvent.listen(lifetime_, countOpen);
}

void QV_SmartReview::smart_prompt(bool priority) {
    const std::int64_t now = loop().epochSeconds();
    const auto lastAsked = QVG.saveFile[kLastAsked].integer();
    if (lastAsked && *lastAsked >= now - kMinimumInterval) return;
    if (!priority && QVG.saveFile[kOpenCount].number() <= QV_Defaults.REVIEW_APP_OPENS) return;
    requestReview(sheet_);
    QVG.saveFile.set(kLastAsked, now);
}

}  // namespace tessavo
