/*
 * Keeps its own filtered copy of the trending entries and builds a row from it whenever the list
 * asks for one.
 */
#include "app/tracking/overlay_trending.h"

#include <fmt/core.h>

#include "app/tracking/card_trendingTag.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 120;

}  // namespace

overlay_trending::overlay_trending(Options options)
    : TagListPage("overlay_trending", {options.width, options.height}, "Trending tags today"),
      search_(std::move(options.search)) {
    update(std::move(options.trending));
}

void overlay_trending::update(std::vector<TrendingItem> trending) {
    trending_ = std::move(trending);
    // Filtering comes before the count and the rows, so the title, the ranks and the row indexes
    // all refer to the same list.
    std::erase_if(trending_, [](const TrendingItem& item) { return item.tag.search.empty(); });
    setTitle(fmt::format("TOP {} TRENDING", trending_.size()));
    list().setRows(trending_.size(), kRowHeight);
}

void overlay_trending::buildRow(Group& row, std::size_t index) {
    // Ranks start at 1 and indexes at 0: row 0 shows rank 1, and a tap on it reads entry 0 again.
    row.add<card_trendingTag>({.item = trending_[index],
                               .index = index + 1,
                               .width = list().width(),
                               .height = kRowHeight,
                               .callBack = [this](std::size_t rank) { search_(trending_[rank - 1].tag.search); }});
}

}  // namespace tessavo
