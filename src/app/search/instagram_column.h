#pragma once

#include "platform/display/scroll_view.h"

namespace tessavo {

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
};

}  // namespace tessavo
