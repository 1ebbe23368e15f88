#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "sample/sample_process.h"

namespace tessavo {

// Stands in for the back end, the two sites and the cross-promotion feed, with made-up data (docs/sample-data.md). It
// listens on a loopback port from the moment it is built, and serves on threads of its own until it is destroyed.
class SampleServer {
public:
    struct Options {
        // Where tracked tags, alert switches, messages and coins are kept. When empty, they end with the server.
        std::filesystem::path dataFolder;
        // Gives seconds since the epoch, on any thread. When empty, the system's clock does.
        std::function<std::int64_t()> now;
        // A loopback socket that listens already, and the keys to share with the app. Without them, the server takes
        // the port of its last run or any other, and makes fresh keys.
        std::optional<LoopbackListener> listener;
        std::optional<sample::Keys> keys;
    };

    // Throws std::runtime_error when no loopback port can be had.
    explicit SampleServer(Options options);
    ~SampleServer();

    [[nodiscard]] SampleAddress address() const;
    // `base`, pointed at this server and holding its keys.
    [[nodiscard]] Settings settings(Settings base = {}) const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace tessavo
