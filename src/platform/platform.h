#pragma once

#include "platform/device/device.h"
#include "platform/device/native.h"
#include "platform/display/scenes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/loop/loop.h"
#include "platform/net/network.h"
#include "platform/outside/outside_clients.h"

namespace tessavo {

// The phone as the app sees it. While this exists, `loop()`, `device()`, `network()`, `stage()`, `input()`, `native()`,
// `scenes()` and `outsideClients()` answer. A window shows it to the user; a test drives it without one.
class Platform {
public:
    struct Config {
        Device::Config device;
        Size content;
        Screen screen;
        int framesPerSecond = 30;
    };

    Platform(const Clock& clock, Config config, std::unique_ptr<Transport> transport = makeSystemTransport())
        : loop_(clock, config.framesPerSecond),
          device_(std::move(config.device)),
          network_(std::move(transport)),
          stage_(config.content, config.screen) {}

    // The screens go first, while all that their clean-ups may call is still there.
    ~Platform() {
        loop_.dispatch([this] { stage_.root().clean(); });
    }

    void announce(SystemEvent event) {
        loop_.dispatch([&] { device_.systemEvent.dispatch(event); });
    }

private:
    Loop loop_;
    Device device_;
    Network network_;
    Stage stage_;
    Input input_;
    Native native_;
    Scenes scenes_;
    OutsideClients outsideClients_;
};

}  // namespace tessavo
