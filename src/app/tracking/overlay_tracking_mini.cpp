/*
 * Shows the tracked tags as a chip card that is torn down and built again on every update, so the
 * chips, the backdrop and the chevron always match the list passed last.
 */
#include "app/tracking/overlay_tracking_mini.h"

#include "app/tracking/change_percent.h"
#include "app/tracking/overlay_tracking.h"
#include "app/tracking/row_parts.h"

namespace tessavo {

overlay_tracking_mini::overlay_tracking_mini(const Options& options)
    : ScreenObject("overlay_tracking_mini"), search_(options.search), width_(options.width) {
    onTap([this] { open<overlay_tracking>({.search = search_}).show(); });
    update(options.promotions);
}

void overlay_tracking_mini::update(const std::optional<std::vector<TrackedTag>>& promotions) {
    std::vector<card_hashtags_trending::Entry> chips;
    // A missing list keeps this text, while a list that is there but empty shows "0" and no chips.
    std::string subtitle = "Nothing tracked";
    if (promotions) {
        subtitle = std::to_string(promotions->size());
        chips.reserve(promotions->size());
        for (const TrackedTag& tag : *promotions) chips.push_back({tag.id, changePercent(tag)});
    }

    cleanChildren();
    cloud_ = add<card_hashtags_trending>({.width = width_,
                                          .title = QVG.translate("tracking"),
                                          .subtitle = std::move(subtitle),
                                          .tags = std::move(chips),
                                          .callBack = search_});
    cloud_->setCenterY(0);
    // The backdrop takes the height that the chips needed, so it can only be made after the card
    // and is then moved behind it.
    add<Rect>({width_, cloud_->height()}).fill(setup.COLOR_PRIMARY).toBack();
    addChevron(*this, width_).setY(cloud_->y() + titleLabel().y());
}

}  // namespace tessavo
