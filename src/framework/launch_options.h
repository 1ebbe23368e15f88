#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "framework/settings.h"

// What the user hands to the program: its command line and its settings file.
namespace tessavo {

// A value, or else one line that names what is wrong with the input. The line never holds a setting's value.
template <class T>
struct Checked {
    std::optional<T> value;
    std::string problem;
};

struct CommandLine {
    // Empty when not given.
    std::string settingsFile;
    std::string dataDir;
    std::optional<Size> size;
    bool help = false;
    bool version = false;
};

inline constexpr std::string_view kUsage = R"(Usage: tessavo [--settings FILE] [--data-dir DIR] [--size WxH]

  --settings FILE  the deployment's settings, one JSON object; without API_URL the app runs on sample data
  --data-dir DIR   the folder that holds the save file, in place of the per-user one
  --size WxH       the window's size in pixels, such as 414x896
  --help           show this text
  --version        show the version)";

// Takes the arguments after the program's name.
Checked<CommandLine> parseCommandLine(const std::vector<std::string_view>& arguments);

Checked<Settings> parseSettings(std::string_view text);
Checked<Settings> readSettingsFile(const std::string& path);

}  // namespace tessavo
