/*
 * Runs the built program as a separate process and measures what a user's machine would see. One
 * part compares start time and memory with a bare window; the other counts frames and wake-ups
 * while nothing happens, before and after a round of clicks.
 */
#include <fmt/core.h>

#include "app/inbox/message_block.h"
#include "running_program.h"
#include "support/app_driver.h"
#include "widgets/kit/QV_BackButton.h"

// The program itself, on sample data, as a process of its own in a real window.
namespace tessavo {
namespace {

// The program keeps its data below this folder, so callers declare the folder first and it
// outlives the process.
RunningProgram startApp(const TemporaryFolder& data) {
    return {"tessavo", {"--size", "640x960", "--data-dir", QString::fromStdString(data / "data")}};
}

struct Starts {
    // The memory is read once the first replies have come in and are shown.
    void add(RunningProgram program) {
        times.push_back(program.timeToFirstFrame().count());
        program.wait(300ms);
        memories.push_back(program.residentMebibytes());
    }

    std::vector<double> times;
    std::vector<double> memories;
};

void StartUp() {
    // With an odd number of starts the median is a measured value, the 11th of 21 in order.
    constexpr int kStarts = 21;
    const TemporaryFolder data;
    Starts app;
    Starts bare;
    // The two programs take turns, so a machine that slows down midway affects both medians alike.
    for (int i = 0; i < kStarts; ++i) {
        app.add(startApp(data));
        bare.add({"bare_window", {}});
    }
    printRatio("Start to the main scene's first frame, against a bare window", median(app.times), median(bare.times),
               "ms", 1.3);
    printRatio("Memory in the main scene, against a bare window", median(app.memories), median(bare.memories), "MiB",
               1.5);
}
BENCHMARK_ONCE(StartUp);

void printIdle(RunningProgram& app, std::string_view when) {
    constexpr auto kWatch = 5s;
    // The counters run from the program's start, so only the difference over the watch counts. A
    // single frame makes the last value of the row false.
    const qint64 framesBefore = app.frames();
    const qint64 wakeUpsBefore = app.wakeUps();
    app.wait(kWatch);
    const qint64 frames = app.frames() - framesBefore;
    const qint64 wakeUps = app.wakeUps() - wakeUpsBefore;
    printRow({fmt::format("Idle for {} s {}", kWatch.count(), when),
              fmt::format("{} frames, {} wake-ups", frames, wakeUps), "none", frames + wakeUps == 0});
}

// A rehearsal off-screen finds the places to click.
std::vector<Point> roadPastToastAndCarousel() {
    AppDriver app;
    std::vector<Point> places;
    const auto tap = [&](const Node* node) {
        if (!node) throw std::runtime_error("the rehearsal has lost its way");
        // The place is stored before the tap, since the tap may replace the scene that holds the
        // node.
        app.tap(places.emplace_back(ScreenDriver::centerOf(*node)));
    };
    tap(app.findText("Menu"));
    tap(app.findText("Write to us"));
    tap(app.find<MessageBlock>());
    tap(app.find<QV_BackButton>());
    tap(app.findText("Our other apps"));
    tap(app.find<QV_BackButton>());
    return places;
}

void Idle() {
    const std::vector<Point> road = roadPastToastAndCarousel();
    const TemporaryFolder data;
    RunningProgram app = startApp(data);
    app.wait(2s);
    printIdle(app, "in the main scene");

    for (const Point place : road) {
        const qint64 frames = app.frames();
        app.click(place);
        app.wait(800ms);
        // A click that draws nothing has not reached its target, and the idle figures would then
        // describe the wrong scene.
        if (app.frames() == frames) throw std::runtime_error("a click has missed");
    }
    app.wait(2s);
    printIdle(app, "after a toast and the carousel");
}
BENCHMARK_ONCE(Idle);

}  // namespace
}  // namespace tessavo
