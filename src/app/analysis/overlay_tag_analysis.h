#pragma once

#include "client/records/search.h"
#include "client/records/series.h"
#include "framework/social_site.h"
#include "widgets/behaviours/slide_page.h"

namespace tessavo {

class card_miniGraph;
class ScrollView;

// The page that analyses the tags of a search: the chart at once, and when the page has slid in, the rank odds and each
// tag's history.
class overlay_tag_analysis : public SlidePage {
public:
    struct Options {
        std::vector<SearchRecord> metrics;
        SocialSite socialSite = SocialSite::Instagram;
        Callback<> callBack;  // The page has slid out.
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_tag_analysis(Options options);

    void hide() override { close(options_.callBack); }

private:
    void addScrollView();
    // Adds an object `gap` below what the page holds already.
    template <class T>
    T& append(typename T::Options options, double gap = 0);
    void appendTitle(std::string text, double gap = 0);
    void addSecondStage();
    void requestHistory();
    void addMiniGraphs(const std::vector<GraphSet>& graphs);
    void updateGraphs(Metric key);
    void showGraph(const GraphSet& graph);

    Options options_;
    Handle<ScrollView> view_;
    double contentBottom_ = 0;
    std::vector<Handle<card_miniGraph>> miniGraphs_;
    Handle<Node> graphPage_;
};

}  // namespace tessavo
