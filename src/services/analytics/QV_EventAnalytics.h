#pragma once

#include "platform/outside/design_event_client.h"

namespace tessavo::QV_EventAnalytics {

// Starts the second analytics service, marks the start there and answers its client. No screen logs through it.
DesignEventClient& init(DesignEventClient& client);

}  // namespace tessavo::QV_EventAnalytics
