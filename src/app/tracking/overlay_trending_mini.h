#pragma once

#include "client/records/tracking.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// The TRENDING bar of the search tab; a tap opens today's list.
class overlay_trending_mini : public ScreenObject {
public:
    struct Options {
        std::vector<TrendingItem> trending;
        Callback<const std::string&> search;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_trending_mini(Options options);

    void hide() { clean(); }

    // A page that is open keeps the list that it was opened with.
    void update(std::vector<TrendingItem> trending) { options_.trending = std::move(trending); }

private:
    Options options_;
};

}  // namespace tessavo
