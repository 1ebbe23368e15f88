#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <sys/types.h>

#include "sample/back_end.h"

namespace tessavo {

// Where a sample server listens, and the keys that it shares with the app.
struct SampleAddress {
    int port = 0;
    sample::Keys keys;
};

// `base`, pointed at the sample server at `address` and holding its keys.
[[nodiscard]] Settings sampleSettings(const SampleAddress& address, Settings base = {});

[[nodiscard]] sample::Keys freshSampleKeys();

// The keys on one line, as the server's program reads them. Nothing comes of a damaged line.
[[nodiscard]] std::string keysLine(const sample::Keys& keys);
[[nodiscard]] std::optional<sample::Keys> readKeysLine(std::string_view line);

// A socket that listens on loopback, and its port.
struct LoopbackListener {
    int socket = -1;
    int port = 0;
};

// Takes `preferredPort` when it is free, else any port. Throws std::runtime_error when there is none.
[[nodiscard]] LoopbackListener listenOnLoopback(int preferredPort);
// A socket that listens already.
[[nodiscard]] LoopbackListener listenerOn(int socket);

// The sample server as a program of its own, `tessavo_sample_server`, so that the app loads neither the server's HTTP
// library nor TLS. The port and the keys are chosen here and handed over, so the app never waits for the program:
// connections queue on the socket until it serves them. The server ends with this object, and with the app when that
// ends in any other way, because then its input closes.
class SampleProcess {
public:
    // The descriptor on which the program finds its listening socket.
    static constexpr int kListenerDescriptor = 3;

    // Starts the program beside the caller's work. Throws std::runtime_error when there is no port or pipe.
    explicit SampleProcess(const std::filesystem::path& dataFolder);
    ~SampleProcess();
    SampleProcess(const SampleProcess&) = delete;
    SampleProcess& operator=(const SampleProcess&) = delete;

    // `base`, pointed at the server and holding its keys. Throws std::runtime_error when the program has not started.
    [[nodiscard]] Settings settings(Settings base);

private:
    SampleAddress address_;
    std::thread starting_;
    pid_t server_ = -1;
    std::string problem_;
    int toServer_ = -1;
};

}  // namespace tessavo
