#pragma once

#include <functional>
#include <memory>

#include "base/lifetime.h"
#include "platform/net/http.h"

namespace tessavo {

// The wire below `Network`. A test wraps the real one to record, hold back, reorder, fail or replace replies.
//
// A transport keeps no time, and it drops its work when `exchange` ends. It may answer at any moment or never.
class Transport {
public:
    virtual ~Transport() = default;

    virtual void send(const Lifetime& exchange, const HttpRequest& request,
                      std::function<void(HttpResponse)> answer) = 0;
    // Opens a TCP connection, closes it again and answers whether it was made.
    virtual void connect(const Lifetime& exchange, const Endpoint& endpoint, std::function<void(bool)> answer) = 0;
    // Whether an answer is still to come from the system's sockets.
    [[nodiscard]] virtual bool busy() const = 0;
};

// Real sockets and verified TLS. Neither is set up before it is first needed.
std::unique_ptr<Transport> makeSystemTransport();

}  // namespace tessavo
