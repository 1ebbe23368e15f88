#include "services/analytics/QV_EventAnalytics.h"

#include "base/number.h"
#include "framework/setup.h"

namespace tessavo::QV_EventAnalytics {

DesignEventClient& init(DesignEventClient& client) {
    client.start({.infoLog = true,
                  .verboseLog = true,
                  .build = numberText(Setup::VERSION),
                  .key = setup.EventAnalytics_Key,
                  .secret = setup.EventAnalytics_Secret});
    client.addDesignEvent("Init:" + client.name());
    return client;
}

}  // namespace tessavo::QV_EventAnalytics
