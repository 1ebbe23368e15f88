#pragma once

#include "app/tracking/overlay_trending.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// The TRENDING bar of the search tab; a tap opens today's list.
class overlay_trending_mini : public ScreenObject {
public:
    // What it shows is what its page shows.
    using Options = overlay_trending::Options;

    explicit overlay_trending_mini(Options options);

    void hide() { clean(); }

    // A page that is open keeps the list that it was opened with.
    void update(std::vector<TrendingItem> trending) { options_.trending = std::move(trending); }

private:
    Options options_;
};

}  // namespace tessavo
