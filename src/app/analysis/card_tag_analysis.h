#pragma once

#include "app/analysis/tag_figures.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// The chart at the top of the analysis page: four bars that grow as soon as it is made. It warns with an alert when the
// tags show no recent posts.
class card_tag_analysis : public PopInObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 250;
        std::vector<SearchRecord> metrics;
        SocialSite socialSite = SocialSite::Instagram;
        bool unique_object = true;
    };

    explicit card_tag_analysis(const Options& options);

private:
    // Answers the area in which the bars stand.
    Box addAxes(const Box& card);
    void addBar(const ChartBar& bar, double x, const Box& area);
    Group& addReadOut(const ChartBar& bar);

    double cardWidth_;
};

}  // namespace tessavo
