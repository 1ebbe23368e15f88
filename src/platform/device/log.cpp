/*
 * Writes each line to stdout and flushes it, or hands it to the one sink set for the whole
 * process.
 */
#include "platform/device/log.h"

#include <cstdio>

namespace tessavo {
namespace {

std::function<void(std::string_view)> currentSink;

}  // namespace

void logLine(std::string_view line) {
    if (currentSink) return currentSink(line);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void redirectLog(const Lifetime& owner, std::function<void(std::string_view)> sink) {
    // Redirections can nest, as long as the last one made ends first.
    owner.onEnd([previous = std::exchange(currentSink, std::move(sink))] { currentSink = previous; });
}

}  // namespace tessavo
