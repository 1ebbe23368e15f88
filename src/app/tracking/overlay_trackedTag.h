#pragma once

#include "app/tracking/bar_graph.h"
#include "client/records/tracking.h"

namespace tessavo {

// One row of the tracking page: a tracked tag's header, the title of the shown series, and its graph.
class overlay_trackedTag : public ScreenObject {
public:
    struct Options {
        TrackedTag promotion;
        std::size_t index = 1;  // The tag's place among the tracked ones, from 1.
        double width = QV_Defaults.ScreenWidth;
        double height = 180;
        Callback<> updateGraphs;                      // Another series has been chosen for all rows.
        Callback<const std::string&> configureAlert;  // Gets the tag's `id`.
        Callback<std::size_t> callBack;               // A tap on the header; gets the index.
    };

    explicit overlay_trackedTag(Options options);

    // Shows the selected series. When the tag lacks it, only the title changes.
    void refreshGraph(bool animate);
    void hideInfo() { graph_->hideInfo(); }
    [[nodiscard]] bool isInfoOpen() const { return graph_->isInfoOpen(); }

private:
    // Answers the header's bottom.
    double addHeader();
    void openPicker();

    Options options_;
    Handle<Text> seriesTitle_;
    Handle<BarGraph> graph_;
};

}  // namespace tessavo
