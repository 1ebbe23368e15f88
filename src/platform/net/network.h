#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "base/current.h"
#include "base/lifetime.h"
#include "platform/net/transport.h"

namespace tessavo {

// HTTP and a TCP probe that never hold the thread.
//
// Each call answers the lifetime that stands for its exchange: ending it, or `owner`, cancels, and the callback is then
// not called. Otherwise the callback runs exactly once, as an event of its own and never inside the call, just after
// that lifetime has ended. Time-outs run on the loop's clock.
class Network : public Current<Network> {
public:
    explicit Network(std::unique_ptr<Transport> transport = makeSystemTransport());

    Lifetime request(const Lifetime& owner, const HttpRequest& request, Callback<const HttpResponse&> onResponse);

    // Puts the body of a 2xx reply at `path`, whole or not at all, and tells whether it did.
    Lifetime download(const Lifetime& owner, const HttpRequest& request, std::filesystem::path path,
                      Callback<bool> onDone);

    // Tells whether a TCP connection could be made in time.
    Lifetime probe(const Lifetime& owner, const Endpoint& endpoint, Millis timeout, Callback<bool> onResult);

    // Whether an exchange or a probe is on the wire.
    [[nodiscard]] bool busy() const { return transport_->busy(); }

    // Answers that come meanwhile wait, in the order in which they came, until they are let through or for `atMost`:
    // so that no reply holds up the window's first frame.
    void holdAnswers(Millis atMost);
    void letAnswersThrough();

private:
    Lifetime beginExchange(const Lifetime& owner);
    void deliver(std::function<void()> answer);

    template <class Result, class Listener, class Start>
    void await(const Lifetime& exchange, Millis timeout, Result timedOut, Listener callback, Start start);

    std::unique_ptr<Transport> transport_;
    OwnedLifetime lifetime_;
    std::optional<Lifetime> hold_;
    std::vector<std::function<void()>> held_;
};

inline Network& network() {
    return Network::current();
}

}  // namespace tessavo
