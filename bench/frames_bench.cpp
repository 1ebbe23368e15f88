/*
 * Plays scripted visits to the app's screens and checks their frame times against two limits.
 * Frames() walks through kTour: for each visit it runs the stop's prepare steps, and only then
 * creates a FrameMeter, which appends one time for each frame painted while the measure steps run.
 * The times of a stop's visits are pooled into one row, and those of all stops into a closing row.
 * The small step functions build on one another and rely on the screen that the step before has
 * left.
 */
#include <QImage>
#include <QPainter>

#include <fmt/core.h>

#include "app/analysis/history_chart.h"
#include "app/inbox/message_block.h"
#include "frame_meter.h"
#include "platform/display/scroll_view.h"
#include "support/app_driver.h"

// A tour of all that moves, on the largest screen. Each stop begins in an app that has just started, so that the
// frames which show a picture for the first time are among those measured.
namespace tessavo {
namespace {

// Three visits to a stop share one list of times, which gives the 99th percentile more frames to
// rest on.
constexpr int kVisits = 3;
// The 99th percentile must stay below this, while the worst frame may just reach kWorstFrame.
constexpr double kUsualFrame = 8;
constexpr double kWorstFrame = 16;

using Steps = void (*)(AppDriver&);

// A stop without a prepare step gets one that does nothing. What prepare paints is not counted,
// because the meter does not exist yet; work that should be measured belongs in measure.
struct Stop {
    const char* name;
    Steps prepare = [](AppDriver&) {};
    Steps measure;
};

// The number of steps sets the speed, as 16 ms pass after each. Over a way of 300, 20 steps move
// 15 at a time and 5 steps move 60. The settling at the end belongs to the swipe, so the frames of
// a fling are counted and the next step finds a screen at rest.
void swipe(AppDriver& app, Point from, Point way, int steps) {
    app.press(from);
    for (int step = 1; step <= steps; ++step) {
        // The factor 1.0 forces a floating-point division; step / steps in integers would be 0
        // until the last step.
        app.moveTo(from + way * (1.0 * step / steps));
        app.advance(16ms);
    }
    app.release();
    app.settle();
}

// A slow drag, a fling and the fling back.
void scrollAt(AppDriver& app, Point place, Point way = {0, -300}) {
    swipe(app, place, way, 20);
    swipe(app, place, way, 5);
    // Starts where the swipes before ended and goes the opposite way: with the defaults of scroll,
    // from (320, 400) back to (320, 700).
    swipe(app, place + way, way * -1, 4);
}

void scroll(AppDriver& app) {
    scrollAt(app, {320, 700});
}

// Ends with back(), so a caller can go on from the page where it called this.
void visit(AppDriver& app, std::string_view entry) {
    app.tap(entry);
    scroll(app);
    app.back();
}

void openResult(AppDriver& app) {
    app.search("#travel");
}

void openAnalysis(AppDriver& app) {
    openResult(app);
    app.tap("ANALYZE");
}

void openMenu(AppDriver& app) {
    app.tap("Menu");
}

void typeAndScrollSuggestions(AppDriver& app) {
    app.openSearchBar();
    // Typed one letter at a time, so that the list's answer to each keystroke has frames of its
    // own.
    for (const char* letter : {"t", "r", "a"}) app.type(letter);
    scroll(app);
}

void switchSites(AppDriver& app) {
    for (const char* site : {"TikTok", "AI", "Instagram"}) {
        app.tap(site);
        app.advance(1s);
    }
}

void switchTabs(AppDriver& app) {
    for (const char* tab : {"Lists", "Profile", "Menu", "Search"}) {
        app.tap(tab);
        scroll(app);
    }
}

void browseLists(AppDriver& app) {
    app.tap("Lists");
    app.tap("Travel");
    visit(app, "Beach");
}

void addAccount(AppDriver& app) {
    app.tap("Profile");
    app.tap("Add your account");
    app.type("mara.travel");
    app.pressReturn();
    scroll(app);
}

void waitBehindLoadingScreen(AppDriver& app) {
    app.wire().hold("");
    openResult(app);
    app.tap("Cancel");
}

void spin(AppDriver& app) {
    native().setActivityIndicator(true);
    app.advance(3s);
}

void useResult(AppDriver& app) {
    openResult(app);
    scroll(app);
    for (const char* layout : {"Dot", "Stack", "Pyramid"}) app.tap(layout);
    app.back();
}

// One chain of taps on a result that prepare has opened. Each pop-up is answered before the next
// is called up, and UNTRACK comes after TRACK, so the order matters.
void openPopups(AppDriver& app) {
    app.tap("#wanderlust");
    app.tap("Remove");
    app.tapCopy(30);
    app.tap("OK");
    app.tap("TRACK");
    app.tap("CLOSE");
    app.tap("UNTRACK");
    app.tap("Yes");
}

void useAnalysis(AppDriver& app) {
    app.tap("ANALYZE");
    scroll(app);
    app.tap("click to enter\nyour username");
    app.type("mara.travel\n");
    app.tap("OK");
    app.back();
}

void scrubHistory(AppDriver& app) {
    app.tap(QVG.translate("one_day"));
    for (const char* range : {"1W", "1M"}) {
        app.tap(range);
        // Drags from 250 left of the chart's own origin to 250 right of it, in 30 steps of about
        // 17.
        swipe(app, app.find<HistoryChart>()->toScreen({-250, 0}), {500, 0}, 30);
    }
    app.back();
}

void buildTheme(AppDriver& app) {
    app.tap("+ Theme");
    app.tap("CREATE");
    app.tap("Tags below");
    app.tap("Add");
    swipe(app, AppDriver::centerOf(*app.findText("Hashtags Below")), {100, 100}, 20);
    scroll(app);
}

// Tracks the tag and then restarts the app, so that the measured visit to the tracking page starts
// from a new launch and has a #travel entry to open.
void trackATag(AppDriver& app) {
    openResult(app);
    app.tap("TRACK");
    app.restart();
}

void visitTrendingAndTracking(AppDriver& app) {
    visit(app, "TRENDING");
    // Not a call of visit(), since the entry inside the page is visited before going back.
    app.tap("TRACKING");
    visit(app, "#travel");
    app.back();
}

void visitMessages(AppDriver& app) {
    app.tap("Write to us");
    app.tap(*app.find<MessageBlock>());
    app.advance(3s);
    scroll(app);
    app.back();
    visit(app, "Notification log");
}

void turnCarousel(AppDriver& app) {
    app.tap("Our other apps");
    scrollAt(app, app.find<ScrollView>()->toScreen({150, 0}), {-300, 0});
    app.advance(2s);
    app.back();
}

const Stop kTour[] = {
    {.name = "tabs", .measure = switchTabs},
    {.name = "typing and suggestions", .measure = typeAndScrollSuggestions},
    {.name = "scene change between sites", .measure = switchSites},
    {.name = "loading screen", .measure = waitBehindLoadingScreen},
    {.name = "spinner", .measure = spin},
    {.name = "search and result", .measure = useResult},
    {.name = "pop-ups over a result", .prepare = openResult, .measure = openPopups},
    {.name = "analysis", .prepare = openResult, .measure = useAnalysis},
    {.name = "history graph and scrubbing", .prepare = openAnalysis, .measure = scrubHistory},
    {.name = "theme chooser and builder", .prepare = openResult, .measure = buildTheme},
    {.name = "lists", .measure = browseLists},
    {.name = "profile", .measure = addAccount},
    {.name = "trending and tracking pages", .prepare = trackATag, .measure = visitTrendingAndTracking},
    {.name = "messages, toast and alerts", .prepare = openMenu, .measure = visitMessages},
    {.name = "carousel", .prepare = openMenu, .measure = turnCarousel},
};

// The floor: what a window that shows one word takes to paint all of its pixels once, at the size of the tour. A
// scene's figure against it means the same on a slower machine.
double bareRepaint() {
    // The row names write out 1080x2340 by hand, so they must be changed together with
    // kTallScreen.
    const Size size = kTallScreen.size;
    QImage frame(qRound(size.width), qRound(size.height), QImage::Format_RGB32);
    // The painter is made inside the timed work, so each of the runs begins and ends its own
    // painting.
    return medianMilliseconds([&] {
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), Qt::white);
        painter.drawText(frame.rect(), Qt::AlignCenter, "Hello");
    });
}

// With 300 frames, the 99th percentile is the 297th smallest, so three slower frames do not count
// against the usual limit, but the slowest still counts against the worst one. An empty list makes
// percentile() throw, which fails the whole benchmark.
void printFrames(std::string_view name, const std::vector<double>& times, double floor) {
    const double usual = percentile(times, 99);
    const double worst = percentile(times, 100);
    printRow({fmt::format("Frames at 1080x2340: {} ({})", name, times.size()),
              fmt::format("99%: {:.1f} ms ({:.1f}x floor), worst: {:.1f} ms", usual, usual / floor, worst),
              fmt::format("{:g} ms, {:g} ms", kUsualFrame, kWorstFrame), usual < kUsualFrame && worst <= kWorstFrame});
}

void Frames() {
    const double floor = bareRepaint();
    // Has no budget and is marked as met, so it can never fail the run.
    printRow({"The floor: a bare full-screen repaint at 1080x2340", fmt::format("{:.2f} ms", floor), "", true});
    std::vector<double> all;
    for (const Stop& stop : kTour) {
        std::vector<double> times;
        for (int i = 0; i < kVisits; ++i) {
            AppDriver app({.screen = kTallScreen});
            stop.prepare(app);
            // Must be declared after app: it is destroyed first, and its destructor still paints
            // the last frames through app.
            const FrameMeter meter(app, times);
            stop.measure(app);
        }
        printFrames(stop.name, times, floor);
        // Keeps the single frames rather than each stop's percentile, so stops with many frames
        // weigh more in the closing row.
        all.insert(all.end(), times.begin(), times.end());
    }
    printFrames("all of these", all, floor);
}
BENCHMARK_ONCE(Frames);

}  // namespace
}  // namespace tessavo
