/*
 * Measures two actions on a history graph of 10,000 points: tapping the 1W range and dragging a
 * finger over the chart. Both benchmarks open the overlay with openLongHistory and let it settle
 * before the timed loop, so building the screen is not counted. A paint ends each iteration.
 */
#include <cmath>
#include <random>

#include "app/analysis/history_chart.h"
#include "app/analysis/overlay_graph.h"
#include "support/screen_driver.h"
#include "table.h"

namespace tessavo {
namespace {

// A wave under so much noise that every column of the chart holds a tall stroke.
SeriesSet longSeries() {
    std::mt19937 random(1);
    std::uniform_real_distribution noise(0.0, 500.0);
    Series series;
    for (int index = 0; index < 10'000; ++index) {
        // Newest point first, each 60 before the last, so the series ends 599,940 before
        // kStartTime.
        series.push_back(
            {ScreenDriver::kStartTime - 60L * index, 1000 + 500 * std::sin(index / 900.0) + noise(random)});
    }
    return {{{Metric::ResultCount, series}}};
}

void openLongHistory(ScreenDriver& app) {
    openOnTop<overlay_graph>({.nice_name = "travel", .graph = {.stats = longSeries(), .stats2 = longSeries()}}).show();
    app.settle();
}

void SwitchToALongRange(benchmark::State& state) {
    ScreenDriver app;
    openLongHistory(app);
    const Point button = ScreenDriver::centerOf(*app.findText("1W"));
    for (auto _ : state) {
        app.tapAt(button);
        app.paint();
    }
    setBudget(state, "History of 10,000 points: switching to it, painted", 16ms);
}
BENCHMARK(SwitchToALongRange);

void ScrubALongRange(benchmark::State& state) {
    ScreenDriver app;
    openLongHistory(app);
    Point finger = app.find<HistoryChart>()->toScreen({});
    app.press(finger);
    for (auto _ : state) {
        // Wraps at 640: from 636 the next step is 643, which becomes 3. The finger stays down
        // throughout.
        finger.x = std::fmod(finger.x + 7, 640);
        app.moveTo(finger);
        app.paint();
    }
    setBudget(state, "History of 10,000 points: a scrub step, painted", 8ms);
}
BENCHMARK(ScrubALongRange);

}  // namespace
}  // namespace tessavo
