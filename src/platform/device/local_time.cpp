/*
 * Breaks a time down into local calendar fields, then formats them or picks one out. The public
 * functions share one helper, whose nullopt becomes their empty string or 0.
 */
#include "platform/device/local_time.h"

#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>

namespace tessavo {
namespace {

std::optional<std::tm> localCalendar(std::time_t time) {
    std::tm calendar{};
    if (!::localtime_r(&time, &calendar)) return std::nullopt;
    return calendar;
}

}  // namespace

std::string formatLocalTime(std::int64_t time, const char* pattern) {
    const auto calendar = localCalendar(time);
    if (!calendar) return {};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&*calendar, pattern);
    return text.str();
}

int dayOfYear(std::int64_t time) {
    const auto calendar = localCalendar(time);
    // `tm_yday` counts from 0, so the first of February is 31 + 1 = 32.
    return calendar ? calendar->tm_yday + 1 : 0;
}

int hourOfDay(std::int64_t time) {
    const auto calendar = localCalendar(time);
    return calendar ? calendar->tm_hour : 0;
}

}  // namespace tessavo
