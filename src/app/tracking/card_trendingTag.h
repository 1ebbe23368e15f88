#pragma once

#include "client/records/tracking.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// One row of the trending page: a tag's picture, name and rank, its post count and the engagement of its top posts.
class card_trendingTag : public ScreenObject {
public:
    struct Options {
        TrendingItem item;
        std::size_t index = 1;  // The rank.
        double width = QV_Defaults.ScreenWidth;
        double height = 180;
        Callback<std::size_t> callBack;  // Gets the rank.
    };

    explicit card_trendingTag(const Options& options);
};

}  // namespace tessavo
