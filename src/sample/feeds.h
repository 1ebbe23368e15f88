#pragma once

#include "base/json.h"
#include "sample/exchange.h"

// What is the same for every user, in its wire form. The trending tags and the game change with the day (UTC).
namespace tessavo::sample {

Json trendingTags(const Context& context);
Json listCatalogue();
Json suggestions(Seconds now);
Json gameOptions(Seconds now);

// The cross-promotion feed.
Response serveOtherApps(const Context& context);

}  // namespace tessavo::sample
