#pragma once

#include <memory>

#include "app/QV_Main.h"
#include "framework/settings.h"

namespace tessavo {

class api_connection;

// The whole app, put together on a platform that exists. It comes on screen with the platform's start event.
class App {
public:
    explicit App(const Settings& settings, QV_Main::Options options = {});
    ~App();

private:
    OwnedLifetime lifetime_;
    std::unique_ptr<api_connection> client_;
    std::unique_ptr<QV_Main> shell_;
};

}  // namespace tessavo
