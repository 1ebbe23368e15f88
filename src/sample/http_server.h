#pragma once

#include <functional>
#include <memory>

#include "sample/exchange.h"
#include "sample/sample_process.h"

namespace tessavo::sample {

// HTTP on a loopback port, with a thread for each open connection. All of them sleep until something arrives, and the
// destructor ends them at once.
class HttpServer {
public:
    // Called on many threads at once.
    using Handler = std::function<Response(const Request&, int port)>;

    // Takes `preferredPort` when it is free, else any port. Throws std::runtime_error when there is none.
    HttpServer(int preferredPort, Handler handler);
    // Serves on a socket that listens already, and closes it in the end.
    HttpServer(LoopbackListener listener, Handler handler);
    ~HttpServer();

    [[nodiscard]] int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace tessavo::sample
