#pragma once

#include <cstdint>
#include <string>

// Times are seconds since 1970 and are read in the device's time zone.
namespace tessavo {

// The time written after a `strftime` pattern such as "%b %d", with English names. Empty for a time beyond the
// calendar.
std::string formatLocalTime(std::int64_t time, const char* pattern);

// From 1 on the first of January; 0 for a time beyond the calendar.
int dayOfYear(std::int64_t time);

// From 0 to 23; 0 for a time beyond the calendar.
int hourOfDay(std::int64_t time);

}  // namespace tessavo
