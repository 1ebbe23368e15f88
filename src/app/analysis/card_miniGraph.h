#pragma once

#include "client/records/series.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// One row of the analysis page's history: a tag, a sparkline of its last day and a button for the next metric.
class card_miniGraph : public PopInObject {
public:
    struct Options {
        GraphSet graph;
        Metric selectedKey = Metric::ResultCount;
        // The button asks for a metric. The row goes on showing its own until `switchGraph`.
        Callback<Metric> updateGraphs;
        // The row was tapped; gets the tag.
        Callback<const std::string&> callBack;
        Handle<Node> passSelectionOnScrollObject;  // Takes a drag that starts on the row.
        double width = QV_Defaults.ScreenWidth;
        double height = 164;
        bool unique_object = true;
    };

    explicit card_miniGraph(Options options);

    [[nodiscard]] const GraphSet& graph() const { return options_.graph; }
    // The metric after `key`, or after the shown one; nothing for a set without series.
    [[nodiscard]] std::optional<Metric> getNextKey(std::optional<Metric> key = {}) const;
    void switchGraph(Metric key);

    // A row slides in where other cards pop in.
    void show();

private:
    void addBackground();
    // Answers the right edge of the labels' room.
    double addLabels();
    void addMetricButton();
    void createContent(const Series& points);

    Options options_;
    Handle<Node> grid_;
    Handle<Node> line_;
    Handle<Group> button_;
    Handle<Node> icon_;
};

}  // namespace tessavo
