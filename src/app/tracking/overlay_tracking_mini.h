#pragma once

#include "app/tracking/card_hashtags_trending.h"
#include "client/records/tracking.h"

namespace tessavo {

// The search tab's card of tracked tags. A tap on a chip searches its tag; any other tap opens the tracking page. The
// card is centred on its origin and as tall as its chips need.
class overlay_tracking_mini : public ScreenObject {
public:
    struct Options {
        std::optional<std::vector<TrackedTag>> promotions;  // Nothing when the save record holds no list.
        Callback<const std::string&> search;
        double width = QV_Defaults.ScreenWidth;
    };

    explicit overlay_tracking_mini(const Options& options);

    void hide() { clean(); }

    // An open tracking page stays as it is.
    void update(const std::optional<std::vector<TrackedTag>>& promotions);

    // Every update makes a new one.
    [[nodiscard]] BusyTitle& titleLabel() const { return cloud_->titleLabel(); }

private:
    Callback<const std::string&> search_;
    double width_;
    Handle<card_hashtags_trending> cloud_;
};

}  // namespace tessavo
