#pragma once

#include <optional>

#include "client/api_connection/api_connection.h"
#include "sample/sample_server.h"
#include "support/screen_driver.h"
#include "widgets/load_kit.h"

namespace tessavo {

// A `ScreenDriver` whose `QVG.API` and site readers talk to a sample server of its own, on the test's clock.
class OnlineDriver : public ScreenDriver {
public:
    OnlineDriver() : OnlineDriver(Options{}) {}
    explicit OnlineDriver(Options options) : ScreenDriver(std::move(options), SwitchedOff{}) {
        switchOn();
        loadKit(lifetime(), server_.settings(options_.settings));
        client_.emplace();
    }

private:
    SampleServer server_{{.now = [this] { return epochSeconds(); }}};
    std::optional<api_connection> client_;
};

}  // namespace tessavo
