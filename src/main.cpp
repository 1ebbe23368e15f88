/*
 * Starts the program: reads the command line and an optional settings file, prepares the desktop,
 * the folder lock and the platform, and runs the app in its window. Control goes from main()
 * through launch() to run(), and the exit status comes back the same way. Settings without an
 * API_URL select the sample server and, unless a data folder is given, folders apart from the live
 * ones.
 */
#include <cstdio>
#include <exception>
#include <optional>

#include <fmt/core.h>

#include "app/app.h"
#include "framework/launch_options.h"
#include "platform/device/application.h"
#include "platform/device/desktop.h"
#include "platform/platform.h"
#include "sample/sample_process.h"

namespace tessavo {
namespace {

constexpr int kCannotRun = 1;
constexpr int kBadInput = 2;

int refuse(int status, std::string_view problem) {
    fmt::print(stderr, "tessavo: {}\n", problem);
    return status;
}

int run(const CommandLine& options, Settings settings, char** argv) {
    if (!Application::isAvailable()) return refuse(kCannotRun, "there is no display to open a window on");
    // Has to come before the Application constructor, which copies the future that this sets in
    // order to wait for it.
    Application::prepareFonts();
    const bool isLive = !settings.API_URL.empty();
    const Device::Config folders = desktopConfig(isLive ? Profile::Live : Profile::Sample, options.dataDir);
    // Held until run() returns: being declared before the server, the platform and the app, it is
    // destroyed after them.
    const FolderLock lock(folders.documents);
    if (lock.problem()) return refuse(kCannotRun, *lock.problem());

    // The server starts while the window is being made.
    std::optional<SampleProcess> sample;
    if (!isLive) sample.emplace(folders.documents);

    int argc = 1;  // The options are ours, not the toolkit's.
    // QApplication keeps a reference to `argc`, so that variable has to outlive `application`.
    Application application(argc, argv);
    if (sample) settings = sample->settings(std::move(settings));
    const SystemClock clock;
    const Screen screen{options.size.value_or(application.defaultWindowSize())};
    Platform platform(clock, {folders, config::kContentSize, screen, config::kFramesPerSecond});
    const App app(settings);
    application.run(platform, fmt::format("{}{}", config::kDisplayName, isLive ? "" : " (sample data)"));
    return 0;
}

int launch(int argc, char** argv) {
    const auto [options, optionProblem] = parseCommandLine({argv + 1, argv + argc});
    if (!options) return refuse(kBadInput, optionProblem);
    if (options->help || options->version) {
        fmt::print("{}\n", options->help ? std::string(kUsage) : fmt::format("tessavo {}", config::kVersion));
        return 0;
    }
    if (options->settingsFile.empty()) return run(*options, {}, argv);
    const auto [settings, settingsProblem] = readSettingsFile(options->settingsFile);
    return settings ? run(*options, *settings, argv) : refuse(kBadInput, settingsProblem);
}

}  // namespace
}  // namespace tessavo

int main(int argc, char** argv) {
    try {
        return tessavo::launch(argc, argv);
    } catch (const std::exception& error) {
        // An exception thrown in this handler would leave main() and end in std::terminate;
        // fmt::print can throw, fprintf doesn't.
        std::fprintf(stderr, "tessavo: %s\n", error.what());
        return tessavo::kCannotRun;
    }
}
