#include "services/review/QV_Review.h"

#include "framework/QV_Defaults.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/time_format.h"
#include "platform/loop/loop.h"
#include "services/review/review_request.h"

namespace tessavo::QV_Review {
namespace {

constexpr std::int64_t kPauseAfterAlert = std::int64_t{180} * kSecondsPerDay;

bool isDue(double now) {
    const double hoursOld = (now - QVG.saveFile["create_date"].number().value_or(now)) / kSecondsPerHour;
    return QVG.saveFile["times_opened"].number() > QV_Defaults.REVIEW_APP_OPENS &&
           hoursOld > QV_Defaults.REVIEW_HOURS_OLD;
}

}  // namespace

void prompt_review(ReviewSheet& sheet) {
    const std::int64_t now = loop().epochSeconds();
    if (!isDue(static_cast<double>(now))) return;
    if (requestReview(sheet) == ReviewWay::OwnAlert) QVG.saveFile.set("create_date", now + kPauseAfterAlert);
}

}  // namespace tessavo::QV_Review
