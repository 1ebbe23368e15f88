#pragma once

#include "app/analysis/series_plot.h"
#include "widgets/behaviours/slide_page.h"

namespace tessavo {

class FittedText;
class HistoryChart;

// The white page with one metric of one tag's history, over a day, a week, a month, three months or a year.
class overlay_graph : public SlidePage {
public:
    struct Options {
        std::string nice_name;
        Metric graphname = Metric::ResultCount;
        GraphSet graph;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Color backgroundColor = kWhite;
        Callback<> onClose;
    };

    explicit overlay_graph(Options options);

    void hide() override { close(options_.onClose); }

private:
    struct RangeButton {
        Handle<Shape> box;
        Handle<Text> label;
    };

    // Each takes the y at which it starts, and answers the one at which it ends.
    double addHeading(double top);
    double addChangeRow(double top);
    double addChart(double top);
    void addRangeButtons(double top);

    void selectRange(std::size_t selected);
    void showValue(double value);

    Options options_;
    Handle<FittedText> value_;
    Handle<Shape> arrow_;
    Handle<FittedText> change_;
    Handle<FittedText> rangeName_;
    Handle<HistoryChart> chart_;
    std::vector<RangeButton> buttons_;
    // That of the last line drawn.
    Trend trend_ = Trend::Up;
};

}  // namespace tessavo
