#pragma once

#include "app/themes/theme_pack.h"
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
        // Handed back to `callBack` when the user leaves the page by its arrow, a swipe or the back key.
        ThemePack theme;
        Callback<const ThemePack&> callBack;  // The page has slid out.
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_tag_analysis(Options options);

    void hide() override { hide(options_.theme); }
    void hide(ThemePack theme);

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
    // Where the mini graphs begin, under the history's title.
    double historyTop_ = 0;
    std::vector<Handle<card_miniGraph>> miniGraphs_;
    Handle<Node> graphPage_;
};

}  // namespace tessavo
