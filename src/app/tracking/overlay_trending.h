#pragma once

#include "app/tracking/tag_list_page.h"
#include "client/records/tracking.h"

namespace tessavo {

// The page of today's trending tags. A tap on one searches it, and the page stays open under the result.
class overlay_trending : public TagListPage {
public:
    struct Options {
        std::vector<TrendingItem> trending;
        Callback<const std::string&> search;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_trending(Options options);

    // An entry without a term to search is left out.
    void update(std::vector<TrendingItem> trending);

private:
    void buildRow(Group& row, std::size_t index) override;

    Callback<const std::string&> search_;
    std::vector<TrendingItem> trending_;
};

}  // namespace tessavo
