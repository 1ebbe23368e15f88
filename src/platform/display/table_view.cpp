/*
 * Keeps groups only for the rows in view: scrolling or new rows recompute that range from the
 * running row edges, clean the groups outside it and build the missing ones.
 */
#include "platform/display/table_view.h"

#include <algorithm>
#include <numeric>

namespace tessavo {

TableView::TableView(Options options)
    : ScrollView({.width = options.width,
                  .height = options.height,
                  .background = options.background,
                  .paddingAfter = options.paddingAfter}),
      buildRow_(std::move(options.buildRow)) {
    scrolled.listen(lifetime(), [this] { buildRowsInView(); });
}

void TableView::setRows(const std::vector<double>& heights) {
    content().cleanChildren();
    // Rows are kept by index, so a leftover entry would keep the new row of that index from being
    // built.
    built_.clear();
    edges_.resize(heights.size() + 1);
    std::partial_sum(heights.begin(), heights.end(), edges_.begin() + 1);
    setScrollLength(edges_.back());
    scrollTo(0);
    buildRowsInView();
}

void TableView::buildRowsInView() {
    const auto rowsAbove = [this](double y) {
        // Counts the rows that end at or above `y`: with rows 40 high, 80 gives 2, so row 2 is the
        // first in view.
        return static_cast<std::size_t>(std::upper_bound(edges_.begin() + 1, edges_.end(), y) - edges_.begin() - 1);
    };
    const std::size_t first = rowsAbove(offset());
    // Adds the row that the bottom edge cuts, unless the rows end before it.
    const std::size_t end = std::min(rowsAbove(offset() + height()) + 1, numRows());
    std::erase_if(built_, [&](const auto& row) {
        const bool gone = row.first < first || row.first >= end;
        if (gone) row.second.clean();
        return gone;
    });
    for (std::size_t i = first; i < end; ++i) {
        if (built_.contains(i)) continue;
        auto& row = content().add<Group>();
        row.setPosition(width() / 2, (edges_[i] + edges_[i + 1]) / 2);
        built_[i] = row;
        buildRow_(row, i);
    }
}

}  // namespace tessavo
