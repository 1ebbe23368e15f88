#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "platform/device/device.h"

class QApplication;

namespace tessavo {

class Platform;

// Turns the window's coming and going into the app's suspend and resume. Starting in the background is no suspend, so
// the first activation is no resume.
class Activity {
public:
    std::optional<SystemEvent> change(bool active);

private:
    enum class State { Starting, Active, Suspended } state_ = State::Starting;
};

// The connection to the desktop, which must be there before any text or picture is made.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    // Whether there is a display to connect to; without one the constructor would abort the program.
    static bool isAvailable();

    // Starts reading the system's font configuration, which takes most of the time that listing the fonts takes and
    // needs no connection to the desktop, so that it is done while the program loads the rest of the toolkit.
    static void prepareFonts();

    // A phone's shape that fits the user's screen.
    [[nodiscard]] Size defaultWindowSize() const;

    // Starts the app, shows it in a window and runs until the window closes or a signal asks the program to end.
    // Leaving the window suspends the app, and coming back resumes it.
    void run(Platform& platform, const std::string& title);

private:
    std::unique_ptr<QApplication> application_;
    std::future<void> listingFonts_;
};

}  // namespace tessavo
