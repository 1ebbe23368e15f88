#pragma once

#include "app/analysis/series_plot.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// The line chart of the history page, centred on its origin. Under a finger it marks the nearest point and its time.
class HistoryChart : public Group {
public:
    struct Options {
        Size size;
        // Gets the value under the finger, and the newest value again when the finger lifts.
        Callback<double> onRead;
    };

    explicit HistoryChart(Options options);

    // `timeFormat` is a `strftime` pattern.
    void drawGraph(const Series& series, const char* timeFormat);
    [[nodiscard]] const Plot& plot() const { return plot_; }

private:
    bool handleTouch(const TouchEvent& event);
    void read(const Reading& reading);

    Options options_;
    Shape& area_;
    Group& marker_;
    Handle<Node> hairline_;
    Handle<Text> time_;
    Handle<Node> line_;
    HistoryPlot plot_;
    const char* timeFormat_ = "";
};

}  // namespace tessavo
