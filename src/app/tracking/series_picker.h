#pragma once

#include "client/records/series.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// The one series that the graphs of all tracked tags show. Until the user has chosen, this stores the default.
Metric selectedSeries();
void selectSeries(Metric metric);

// The heading over the graph of a series.
std::string seriesTitle(Metric metric);

// The sheet on which the user chooses among the series that a tag has. Any tap closes it at once.
class SeriesPicker : public Group {
public:
    struct Options {
        const SeriesSet& stats;
        double rowWidth = 0;
        Callback<std::optional<Metric>> onClose;  // Gets nothing for a tap beside the choices.
    };

    explicit SeriesPicker(const Options& options);

private:
    void close(std::optional<Metric> choice);

    Callback<std::optional<Metric>> onClose_;
};

}  // namespace tessavo
