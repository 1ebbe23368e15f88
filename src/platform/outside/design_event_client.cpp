/*
 * Logs the start and the design events to the console, each under its own switch.
 */
#include "platform/outside/design_event_client.h"

#include "platform/device/log.h"

namespace tessavo {

void LocalDesignEvents::start(const Config& config) {
    // Events before this call leave no line.
    verbose_ = config.verboseLog;
    if (config.infoLog) logLine(name() + ": started for build " + config.build);
}

void LocalDesignEvents::addDesignEvent(const std::string& id) {
    if (verbose_) logLine(name() + ": event " + id);
}

}  // namespace tessavo
