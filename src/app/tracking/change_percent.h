#pragma once

#include <optional>

#include "client/records/tracking.h"

namespace tessavo {

// By how many percent today's new posts differ from the tag's recent daily average. Nothing when a series lacks a point
// that this needs.
std::optional<double> changePercent(const TrackedTag& tag);

}  // namespace tessavo
