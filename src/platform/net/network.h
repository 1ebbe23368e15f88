#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "base/current.h"
#include "base/lifetime.h"
#include "platform/loop/workers.h"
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

    // Whether an exchange or a probe is on the wire, or the body of a reply is still being read.
    [[nodiscard]] bool busy() const { return transport_->busy() || !coming_.empty(); }

    // Answers that come meanwhile wait, in the order in which they came, until they are let through or for `atMost`:
    // so that no reply holds up the window's first frame.
    void holdAnswers(Millis atMost);
    void letAnswersThrough();

private:
    // An answer that has come, and the reading of its body where that is still to be done.
    struct Coming {
        std::function<void()> answer;
        std::optional<Job<bool>> reading;
    };

    Lifetime beginExchange(const Lifetime& owner);
    // Answers wait, in the order in which they came, for the bodies of those before them to be read.
    void deliver(std::function<void()> answer, std::optional<Job<bool>> reading = std::nullopt);
    void passOnRead();
    // Reads the body of a reply beside the app's thread, which then hears of it.
    Job<bool> readBeside(std::shared_ptr<HttpResponse> response);

    template <class Result, class Listener, class Start>
    void await(const Lifetime& exchange, Millis timeout, Result timedOut, Listener callback, Start start,
               bool readsJson = false);

    std::unique_ptr<Transport> transport_;
    OwnedLifetime lifetime_;
    std::optional<Lifetime> hold_;
    std::vector<std::function<void()>> held_;
    std::deque<Coming> coming_;
    std::shared_ptr<Network*> self_ = std::make_shared<Network*>(this);  // For the news of a body that has been read.
};

inline Network& network() {
    return Network::current();
}

}  // namespace tessavo
