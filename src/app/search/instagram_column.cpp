/*
 * Fills the scrolling Instagram body with its cards and keeps them stacked without gaps. The
 * update methods pass fresh lists from the save record to the cards, and stack() works out the
 * positions and the scroll length from the children's heights.
 */
#include "app/search/instagram_column.h"

#include "app/search/card_help_game.h"
#include "app/tracking/overlay_tracking_mini.h"
#include "app/tracking/overlay_trending_mini.h"
#include "client/records/saved.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {

InstagramColumn::InstagramColumn(const Options& options)
    : ScrollView({.width = options.size.width, .height = options.size.height}) {
    trending_ = content().add<overlay_trending_mini>(
        {.trending = saved::trending(), .search = options.search, .width = width(), .height = 80});
    addSeparator(content(), width());
    tracking_ = content().add<overlay_tracking_mini>(
        {.promotions = saved::promotionsIfAny(), .search = options.search, .width = width()});
    addSeparator(content(), width());
    content().add<card_help_game>({width() - 40, 380});
    stack();
}

void InstagramColumn::showRefreshing() {
    tracking_->titleLabel().activityIndicator(true);
}

void InstagramColumn::updateTracking() {
    tracking_->update(saved::promotionsIfAny());
    stack();
}

// Does not restack, so it relies on the trending card keeping its height.
void InstagramColumn::updateTrending() {
    trending_->update(saved::trending());
}

// Goes through the children in the order in which they were added, separators included, each
// starting where the last one ended. It has to run again whenever a child's height changes.
void InstagramColumn::stack() {
    double bottom = 0;
    for (std::size_t i = 0; i < content().numChildren(); ++i) {
        bottom = content().child(i).setX(width() / 2).setTop(bottom).bottom();
    }
    setScrollLength(bottom);
    setLocked(bottom <= height());
    // After the content has shrunk, the old offset can lie past the new end.
    if (offset() > maxOffset()) scrollToEnd();
}

}  // namespace tessavo
