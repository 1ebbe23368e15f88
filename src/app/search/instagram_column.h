#pragma once

#include "platform/display/scroll_view.h"

namespace tessavo {

class overlay_tracking_mini;
class overlay_trending_mini;

// The search tab's body on Instagram: the trending card, the tracking card and the daily game, one under the other.
class InstagramColumn : public ScrollView {
public:
    struct Options {
        Size size;
        Callback<const std::string&> search;
    };

    explicit InstagramColumn(const Options& options);

    // The tracked tags are being fetched; `updateTracking` ends that.
    void showRefreshing();
    // Each hands a card its list of the save record.
    void updateTracking();
    void updateTrending();

private:
    void stack();

    Handle<overlay_trending_mini> trending_;
    Handle<overlay_tracking_mini> tracking_;
};

}  // namespace tessavo
