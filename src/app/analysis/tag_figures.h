#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/records/search.h"
#include "framework/social_site.h"

namespace tessavo {

// What the analysed tags come to together. Tags that are missing, restricted or unmeasured take no part.
struct TagFigures {
    // Averages.
    double posts = 0;
    double engagement = 0;
    double views = 0;
    double postsPerMinute = 0;
    // The shortest time that any of the tags keeps its top posts, in seconds.
    double stickyPeriod = 0;
    // The site has shown no recent posts, so the figures say little.
    bool incomplete = false;
};

TagFigures tagFigures(const std::vector<SearchRecord>& records, SocialSite site);

// Whether any of the records has a post count above 0.
bool hasAnyCount(const std::vector<SearchRecord>& records);

// The searched terms joined by ",".
std::string searchText(const std::vector<SearchRecord>& records);

// One bar of the analysis chart, with its texts in the user's language.
struct ChartBar {
    std::string caption;
    std::string value;
    std::string unit;
    // Of the chart's height, from 0.1 to 1.
    double fraction = 0;
};

std::array<ChartBar, 4> chartBars(const TagFigures& figures, SocialSite site);

}  // namespace tessavo
