#pragma once

#include <string_view>

#include "base/json.h"
#include "sample/ledger.h"

namespace tessavo::sample {

// The switches and the fired alerts of every tracked tag, in their wire form. The alerts reach a week back whenever
// tracking began, so that there is something to see at once.
Json alertEvents(const Ledger& ledger, Seconds now);

// False when no tracked tag has a switch with this id.
[[nodiscard]] bool switchAlert(Ledger& ledger, std::string_view id, bool enabled, Seconds now);

}  // namespace tessavo::sample
