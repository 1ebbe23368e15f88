/*
 * Runs the whole app on the screen driver's phone against a sample server of its own. The base
 * class is built switched off, so the save file can be written before `start()` builds the
 * platform and the app reads it. Each start makes a new `App`, while the folder, the server and
 * the recorded events live on through `restart()`. On the way down the app is always freed before
 * the platform it runs on.
 */
#include "support/app_driver.h"

#include "app/main_scene/card_searchBar.h"
#include "platform/device/files.h"
#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/platform.h"
#include "support/parsed.h"

namespace tessavo {

// The base is built first and copies the screen and language, before `options` is moved into
// `launch_`. From then on `launch_` has to be read, not `options`.
AppDriver::AppDriver(Options options)
    : ScreenDriver({.screen = options.screen, .language = options.language}, SwitchedOff{}),
      launch_(std::move(options)),
      server_({.dataFolder = launch_.serverFolder, .now = [this] { return epochSeconds(); }}) {
    if (!launch_.saveFile.empty()) {
        EXPECT_TRUE(writeFile(folder() / "save_state.json", launch_.saveFile));
    }
    start();
}

AppDriver::~AppDriver() {
    app_.reset();
    switchOff();
}

void AppDriver::start() {
    switchOn();
    Settings settings = server_.settings();
    launch_.adjustSettings(settings);
    app_ = std::make_unique<App>(settings, launch_.shell);
    // The capture takes the former `send` before the assignment replaces it, so the event is
    // recorded and then passed on, not sent round in a circle.
    QVG.analytics.send = [this, send = QVG.analytics.send](const std::string& name,
                                                           const AnalyticsLog::Params& params) {
        events.push_back({name, params});
        send(name, params);
    };
    // Every start has a new wire, so its rules are set again here, before the Start event lets the
    // app act on it.
    launch_.beforeStart(*this);
    platform().announce(SystemEvent::Start);
    settle();
    // As the window does once its first frame is on the screen.
    loadRemainingFonts();
    readPictureSizesAhead();
}

void AppDriver::openSearchBar() {
    const auto* bar = find<card_searchBar>();
    ASSERT_TRUE(bar) << "There is no search bar.";
    tap(bar->toScreen({}));
    ASSERT_TRUE(bar->isOpen()) << "Something lies over the search bar: " << testing::PrintToString(texts());
    if (bar->getText().empty()) return;
    // One deletion, however long the text, so that those who follow the field hear that it is empty.
    TextField::focused()->setText(" ");
    pressBackspace();
}

void AppDriver::search(std::string_view text) {
    ASSERT_NO_FATAL_FAILURE(openSearchBar());
    type(text);
    pressReturn();
}

// Does not settle, unlike `resume()`, so timers stay pending until the test moves the clock.
void AppDriver::suspend() {
    platform().announce(SystemEvent::Suspend);
}

void AppDriver::resume() {
    platform().announce(SystemEvent::Resume);
    settle();
}

void AppDriver::restart() {
    platform().announce(SystemEvent::Exit);
    app_.reset();
    switchOff();
    start();
}

void AppDriver::tapCopy(int count) {
    const Shape* logo = findPicture("logo_" + std::to_string(count) + ".png");
    ASSERT_NE(logo, nullptr) << "No tile copies " << count << " tags.";
    tap(*logo);
}

void AppDriver::push(std::string message, std::string_view data) {
    outsideClients().push.deliver({std::move(message), parsed(data)});
    settle();
}

std::vector<std::string> AppDriver::eventNames() const {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events) names.push_back(event.name);
    return names;
}

}  // namespace tessavo
