#pragma once

#include "app/app.h"
#include "sample/sample_server.h"
#include "support/screen_driver.h"

namespace tessavo {

// The real app on the screen driver's phone, talking to a sample server of its own.
class AppDriver : public ScreenDriver {
public:
    struct Options {
        Screen screen{{640, 960}};
        std::string language = "en";
        std::string saveFile;                // The JSON text that the first start finds; none when empty.
        std::filesystem::path serverFolder;  // Where the server keeps what it knows of the user; nowhere when empty.
        QV_Main::Options shell;
        Callback<Settings&> adjustSettings;
        Callback<AppDriver&> beforeStart;  // Runs before every start, for rules of the wire.
    };

    struct AnalyticsEvent {
        std::string name;
        AnalyticsLog::Params params;
    };

    // Starts the app and lets it settle.
    AppDriver() : AppDriver(Options{}) {}
    explicit AppDriver(Options options);
    ~AppDriver() override;

    // Clicks into the header's search bar and deletes what it holds.
    void openSearchBar();
    // Enters `text` in the search bar, presses return and lets the screen settle.
    void search(std::string_view text);

    void suspend();
    void resume();
    // Exits, and starts again on the same folder and server.
    void restart();

    // Taps the copy bar's tile for 10, 15, 25 or 30 tags. The confirmation stays up.
    void tapCopy(int count);

    // Delivers a push notification, whose data is given as JSON text, and lets the screen settle.
    void push(std::string message, std::string_view data = "null");

    // The names of the analytics events so far.
    [[nodiscard]] std::vector<std::string> eventNames() const;

    std::vector<AnalyticsEvent> events;

private:
    void start();

    Options launch_;
    SampleServer server_;
    std::unique_ptr<App> app_;
};

// The fixture of the tests that go through the whole app.
class Journey : public testing::Test {
protected:
    AppDriver app;
};

}  // namespace tessavo
