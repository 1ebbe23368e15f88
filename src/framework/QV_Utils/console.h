#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "framework/debug_print.h"

// Aids for developers that write to the console.
namespace tessavo {

// Logs under a class name, and thins out a busy caller's lines to one in `interval`.
class Logger {
public:
    enum class Level { Error, Warning, Info };

    explicit Logger(std::string className = "logger", int interval = 1)
        : className_(std::move(className)), interval_(interval) {}

    void log(std::string_view level, const std::vector<std::string>& messages, bool force = false);

    void info(const auto&... messages) {
        if (lvl >= Level::Info) log("INFO", {fmt::format("{}", messages)...});
    }
    void warning(const auto&... messages) {
        if (lvl >= Level::Warning) log("WARNING", {fmt::format("{}", messages)...});
    }
    void error(const auto&... messages) { log("ERROR", {fmt::format("{}", messages)...}, true); }

    // The most talkative level that is logged.
    Level lvl = Level::Info;

private:
    std::string className_;
    int interval_;
    int count_ = 0;
};

// Prints a value with everything in it, one entry a line.
void print_table(JsonView value);

// Prints the code that declares each variable and fills it from the option named like it without its first two
// characters.
void print_options(const std::vector<std::string>& variables);

// Calls the function and prints the time that it took as debug lines.
void profile_func(const std::function<void()>& function);

}  // namespace tessavo
