#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "platform/net/transport.h"

namespace tessavo {

// Runs the system's events until nothing is on the wire. The loop's clock stands still meanwhile.
void awaitReplies();

// Runs the system's events until `done` says so; it is asked again after each of them.
void pumpEventsUntil(const std::function<bool()>& done);

// A transport for tests. It records what is sent and passes it on to the real sockets, unless a rule says otherwise.
class Wire final : public Transport {
public:
    // A rule applies to the requests whose address holds `part`. The newest rule that fits wins.
    void replace(std::string part, HttpResponse response);
    void replace(std::string part, int status, std::string body);
    void fail(std::string part);
    void hold(std::string part);
    void clearRules() { rules_.clear(); }

    // Sends the held requests whose address holds `part` after all, or answers them with `response`.
    void release(std::string_view part = "", const std::optional<HttpResponse>& response = {});

    // The held requests that are still awaited, oldest first, and the release of one of them by its place there.
    [[nodiscard]] std::vector<HttpRequest> held();
    void releaseOne(std::size_t place, const std::optional<HttpResponse>& response = {});

    // The requests so far whose address holds `part`, oldest first.
    [[nodiscard]] std::vector<HttpRequest> sent(std::string_view part = "") const;
    void forgetSent() { sent_.clear(); }

    // What probes answer; unset, they really connect.
    std::optional<bool> reachable = true;
    int probeCount = 0;

    // Sends one request at a time, so that the replies come in the same order on every run.
    bool inTurn = false;
    // Sees, and may change, each reply that has come over the sockets.
    Callback<const HttpRequest&, HttpResponse&> onReply;

    void send(const Lifetime& exchange, const HttpRequest& request, std::function<void(HttpResponse)> answer) override;
    void connect(const Lifetime& exchange, const Endpoint& endpoint, std::function<void(bool)> answer) override;
    [[nodiscard]] bool busy() const override { return real_->busy(); }

private:
    struct Held {
        HttpRequest request;
        Lifetime exchange;
        std::function<void(HttpResponse)> answer;
    };

    struct Rule {
        std::string part;
        // Without one, the request is held.
        std::optional<HttpResponse> response;
    };

    void passOn(Held held);
    void sendNextInTurn();
    void sendForReal(const Held& held);

    std::unique_ptr<Transport> real_ = makeSystemTransport();
    std::vector<Rule> rules_;
    std::vector<HttpRequest> sent_;
    std::vector<Held> held_;
    std::deque<Held> waiting_;
    Lifetime turn_;
};

}  // namespace tessavo
