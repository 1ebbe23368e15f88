#pragma once

#include <memory>

#include "base/signal.h"
#include "client/api_reply.h"
#include "platform/net/http.h"

namespace tessavo {

// One request to the back end: the fields that are sent, and the options that steer it.
struct ApiCall {
    std::string func_name = "api_call";
    // The path below `API_URL`.
    std::string api_url;
    HttpMethod call_type = HttpMethod::Get;
    // Adds the common fields and the signature.
    bool add_SKS = true;
    // Checks the reply's signature and takes over the account's fields. Unset, it follows `add_SKS`.
    std::optional<bool> verify_return;
    bool activity_indicator = true;
    JsonValue fields;
    OnFinish<> onFinish;
};

// What the event "api" carries.
struct ApiEvent {
    std::string name;
    ApiReply<> response;
};

// The road of every request to the back end: it signs and sends, watches that the internet stays reachable, repeats a
// request whose call number was refused, and checks the reply before the save record or the caller sees it.
class RequestPipeline {
public:
    // The lifetime that this answers covers the repeats too, and has ended when `onFinish` runs.
    Lifetime api_call(const Lifetime& owner, ApiCall call);

    // Tells whether a TCP connection to the probe host can be made.
    static Lifetime test_connection(const Lifetime& owner, Callback<bool> onResult);

    [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

    // Every reply, just before its caller hears of it.
    Signal<ApiEvent> api;

private:
    struct Request {
        ApiCall call;
        Lifetime lifetime;
    };
    using SharedRequest = std::shared_ptr<const Request>;

    void send(const SharedRequest& request);
    Lifetime raiseSpinner(const ApiCall& call);
    void watchReachability(const Lifetime& attempt, const SharedRequest& request);
    void receive(const SharedRequest& request, const HttpResponse& response);
    void syncCallCount(const SharedRequest& request, const JsonValue& reply);
    bool resync(const ApiError& error);
    void complete(const Request& request, ApiReply<> reply) const;

    // Refused call numbers in a row, over all requests.
    int sequentialCalls_ = 0;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
