/*
 * Words a span of time in the largest unit it reaches, either as a value with a translation key or
 * as finished English text. One helper chooses among seconds, minutes, hours and days for both
 * forms, and the translatable form adds weeks and months above it. Time stamps are first turned
 * into spans by the clock of the event loop.
 */
#include "framework/QV_Utils/time_format.h"

#include <algorithm>

#include "base/number.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/number_format.h"
#include "platform/device/log.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr std::string_view kRefreshKey = "refreshTime_local";
// From here on the hours would round to 24.
constexpr int kAlmostADay = kSecondsPerDay - kSecondsPerHour / 2;

Age counted(double value, std::string unit) {
    if (value >= 2) unit += 's';
    return {value, std::move(unit)};
}

// `daysFrom` is the span in seconds at which hours give way to days. The unit is chosen before
// rounding, so 3599 seconds without decimals are 60 minutes, not 1 hour.
Age ageUpToDays(double span, int decimals, int daysFrom) {
    if (span < kSecondsPerMinute) return counted(span, "second");
    if (span < kSecondsPerHour) return counted(round_decimal(span / kSecondsPerMinute, decimals), "minute");
    if (span < daysFrom) return counted(round_decimal(span / kSecondsPerHour, decimals), "hour");
    return counted(round_decimal(span / kSecondsPerDay, decimals), "day");
}

std::string inEnglish(double span, int daysFrom) {
    const Age age = ageUpToDays(span, 0, daysFrom);
    return numberText(age.value) + " " + age.unit;
}

double secondsSince(double stamp) {
    return static_cast<double>(loop().epochSeconds()) - stamp;
}

}  // namespace

std::string Age::text() const {
    // A right-to-left reader meets the unit first.
    if (QVG.left_align == Align::Right) return QVG.translate(unit) + " " + numberText(value);
    return numberText(value) + " " + QVG.translate(unit);
}

Age simpleTime(double seconds, TimeKind kind, int decimals) {
    const double span = std::max(0.0, kind == TimeKind::Span ? seconds : secondsSince(seconds));
    if (span < kSecondsPerWeek) return ageUpToDays(span, decimals, kSecondsPerDay);
    if (span < kSecondsPerMonth) return counted(round_decimal(span / kSecondsPerWeek, decimals), "week");
    // There is no larger unit: 400 days are 400 / 30, which rounds to 13 months.
    return counted(round_decimal(span / kSecondsPerMonth, decimals), "month");
}

std::string get_simple_time_from_seconds(double seconds) {
    // With the earlier limit of 84600 seconds, a span of 85000 reads "1 day" where the hours would
    // have rounded to 24.
    return seconds < 1 ? "now" : inEnglish(seconds, kAlmostADay);
}

std::string get_simple_time(double stamp) {
    const auto refreshed = QVG.saveFile[kRefreshKey].number();
    if (!refreshed) {
        logLine("UTILS: UPDATING LOCAL REFRESH TIME");
        QVG.saveFile.set(kRefreshKey, stamp);
    }
    // `refreshed` was read before the record was filled, so on the first call the span is taken
    // from `stamp`, the value just stored.
    const double span = secondsSince(refreshed.value_or(stamp));
    // A time that lies ahead of the clock gives a negative span and also reads "just now".
    return span < 1 ? "just now" : inEnglish(span, kSecondsPerDay) + " ago";
}

}  // namespace tessavo
