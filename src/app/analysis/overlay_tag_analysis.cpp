/*
 * Stacks titles and cards in a scroll view, with `contentBottom_` as the running lower edge. The
 * chart is added on construction and the rest after a delay. For Instagram a request then brings
 * the history, which becomes one mini graph per set below `historyTop_`. The mini graphs share one
 * saved metric: a change in one is saved and passed to all of them, and a page opened from one
 * starts with it.
 */
#include "app/analysis/overlay_tag_analysis.h"

#include "app/analysis/card_miniGraph.h"
#include "app/analysis/card_tag_analysis.h"
#include "app/analysis/card_tag_rankodds.h"
#include "app/analysis/graph_metric.h"
#include "app/analysis/overlay_graph.h"
#include "client/api_connection/api_connection.h"
#include "client/api_connection/reply_effects.h"
#include "platform/display/scroll_view.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

constexpr Millis kSecondStageDelay = 500ms;
constexpr double kSectionGap = 40;

}  // namespace

overlay_tag_analysis::overlay_tag_analysis(Options options)
    : SlidePage("overlay_tag_analysis", {.width = options.width, .height = options.height, .color = kBlack}),
      options_(std::move(options)) {
    // A first visit writes the default down.
    setSelectedGraph(selectedGraph());
    backdrop().onTouch([this](const TouchEvent&) {
        // A touch on the backdrop hands back a default theme rather than the one in the options.
        hide({});
        return true;
    });
    addScrollView();
    appendTitle(QVG.translate("tag_analysis") + "\n#" + searchText(options_.metrics));
    append<card_tag_analysis>({options_.width, options_.height / 4, options_.metrics, options_.socialSite});
    after(kSecondStageDelay, [this] { addSecondStage(); });
}

void overlay_tag_analysis::hide(ThemePack theme) {
    // The closure owns the theme, because the callback runs after this method has returned.
    close([this, theme = std::move(theme)] { options_.callBack(theme); });
}

// The view starts below the back arrow, so that nothing ever scrolls under it.
void overlay_tag_analysis::addScrollView() {
    const double top = addBackButton().bottom();
    view_ = page().add<ScrollView>({.width = options_.width,
                                    .height = background().bottom() - top,
                                    .paddingAfter = 50,
                                    .passCrossDragsTo = background()});
    view_->setTop(top);
}

template <class T>
T& overlay_tag_analysis::append(typename T::Options options, double gap) {
    T& object = view_->content().add<T>(std::move(options));
    object.setX(options_.width / 2).setTop(contentBottom_ + gap);
    // The lower edge is read here once, so an object needs its final height when it is added.
    contentBottom_ = object.bottom();
    return object;
}

void overlay_tag_analysis::appendTitle(std::string text, double gap) {
    append<QV_Text>({.text = std::move(text),
                     .font = FONT_TITLE,
                     .fontSize = 30,
                     .width = options_.width - 60,
                     .align = Align::Left,
                     .color = kWhite},
                    gap);
}

void overlay_tag_analysis::addSecondStage() {
    appendTitle(QVG.translate("tag_rankodds") + "\n#" + searchText(options_.metrics));
    append<card_tag_rankodds>({.width = options_.width, .searchResults = options_.metrics}, kSectionGap);
    appendTitle(QVG.translate("tag_history"), kSectionGap);
    // Noted after the title, so that refilling the list keeps the title and starts right below it.
    historyTop_ = contentBottom_;
    if (options_.socialSite == SocialSite::Instagram) requestHistory();
}

// The request outlives the page: a failure is reported even when the user has left.
void overlay_tag_analysis::requestHistory() {
    // Holds a handle instead of `this`, so the reply can tell whether the page still exists before
    // it adds rows to it.
    const auto onFinish = [self = Handle(*this)](const ApiReply<GraphData>& reply) {
        if (reply.error) reportError(*reply.error);
        if (self && reply.data && reply.data->graphs) self->addMiniGraphs(*reply.data->graphs);
    };
    std::vector<std::string> searches;
    for (const SearchRecord& record : options_.metrics) searches.push_back(record.search);
    // Bound to the lifetime of the API object, not to that of the page.
    QVG.API->graph(QVG.API->lifetime(), {.searches = searches, .activity_indicator = false, .onFinish = onFinish});
}

void overlay_tag_analysis::addMiniGraphs(const std::vector<GraphSet>& graphs) {
    for (auto& row : miniGraphs_) row.clean();
    miniGraphs_.clear();
    // Goes back to the top of the list; otherwise new rows would start below the space of the
    // removed ones.
    contentBottom_ = historyTop_;
    for (const GraphSet& graph : graphs) {
        miniGraphs_.emplace_back(append<card_miniGraph>(
            {.graph = graph,
             .selectedKey = selectedGraph(),
             .updateGraphs = [this](Metric key) { updateGraphs(key); },
             .callBack = [this, row = miniGraphs_.size()] { showGraph(miniGraphs_[row]->graph()); },
             .passSelectionOnScrollObject = view_,
             .width = options_.width}));
    }
}

void overlay_tag_analysis::updateGraphs(Metric key) {
    // Choosing the current metric again neither saves nor switches anything.
    if (key == selectedGraph()) return;
    setSelectedGraph(key);
    for (const auto& row : miniGraphs_) row->switchGraph(key);
}

void overlay_tag_analysis::showGraph(const GraphSet& graph) {
    // Removes the page opened before, so at most one is kept.
    graphPage_.clean();
    // Reads the saved metric, which is the one the rows were last switched to.
    auto& graphPage = open<overlay_graph>({.nice_name = graph.id, .graphname = selectedGraph(), .graph = graph});
    graphPage.show();
    graphPage_ = graphPage;
}

}  // namespace tessavo
