/*
 * Carries each request from send() through the server's answer to the caller's `onFinish`. While
 * an attempt is out, a repeated probe runs beside it, and whichever settles the matter first ends
 * the attempt's lifetime and with it the other. A reply goes through receive() and
 * syncCallCount(), which either sends the request again under a new call number or hands the
 * outcome to complete(). The request's lifetime spans all its attempts, whereas the spinner's
 * hangs on the pipeline, so that it can outlast both.
 */
#include "client/api_connection/pipeline.h"

#include "base/number.h"
#include "client/api_connection/cancel_link.h"
#include "client/api_connection/reply_effects.h"
#include "client/api_connection/request_form.h"
#include "client/api_connection/signing.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/activity_indicator.h"
#include "framework/setup.h"
#include "platform/device/native.h"
#include "platform/loop/loop.h"
#include "platform/net/network.h"

namespace tessavo {
namespace {

constexpr Millis kProbeInterval = 4s;
// Shorter than the interval, so that one probe has its answer before the next begins.
constexpr Millis kProbeTimeout = 3s;
// Keeps the spinner from flickering when one reply leads to the next request.
constexpr Millis kSpinnerLinger = 10ms;
constexpr int kMostRepeats = 4;

// Takes an object or a bare text: without a `message` the text itself becomes the message, and
// without an integer `code` the code is 0.
ApiError readError(JsonView error) {
    const auto callCount = error["call_count"].numeric();
    return {.code = error["code"].integer().value_or(0),
            .message = error["message"].text().value_or(error.text().value_or("")),
            .call_count = callCount ? std::optional(toInteger(*callCount)) : std::nullopt};
}

}  // namespace

Lifetime RequestPipeline::api_call(const Lifetime& owner, ApiCall call) {
    Lifetime lifetime = owner.child();
    // The request ends with its owner or with the pipeline, whichever goes first.
    lifetime.endWith(lifetime_);
    send(std::make_shared<const Request>(Request{std::move(call), lifetime}));
    return lifetime;
}

Lifetime RequestPipeline::test_connection(const Lifetime& owner, Callback<bool> onResult) {
    const Endpoint host = setup.PROBE_HOST.empty() ? Endpoint::ofUrl(setup.API_URL) : Endpoint::parse(setup.PROBE_HOST);
    return network().probe(owner, host, kProbeTimeout, std::move(onResult));
}

void RequestPipeline::send(const SharedRequest& request) {
    // A request that was cancelled in the meantime must not use up a call number.
    if (!request->lifetime.alive()) return;
    const Lifetime attempt = request->lifetime.child();
    const Lifetime spinner = raiseSpinner(request->call);
    const CancelLink spinnerLink(attempt, spinner);
    watchReachability(attempt, request);

    QVG.saveFile.set("last_call_time", loop().epochSeconds());
    // The HTTP request is built anew for each attempt, because a signed repeat needs a fresh call
    // number and signature.
    network().request(attempt, makeHttpRequest(request->call), [=, this](const HttpResponse& response) {
        // The link has to be cut before the attempt ends, or the spinner would go down at once
        // instead of after the linger.
        spinnerLink.cut();
        loop().after(spinner, kSpinnerLinger, [spinner] { spinner.end(); });
        // Stops the probes, so that a late failure cannot complete a request that has its reply.
        attempt.end();
        receive(request, response);
    });
}

Lifetime RequestPipeline::raiseSpinner(const ApiCall& call) {
    if (!call.activity_indicator) return {};
    Lifetime spinner = lifetime_.child();
    const std::string tag = "api_connection:" + call.func_name;
    setActivityIndicator(true, tag);
    spinner.onEnd([tag] { setActivityIndicator(false, tag); });
    return spinner;
}

void RequestPipeline::watchReachability(const Lifetime& attempt, const SharedRequest& request) {
    const auto onProbe = [this, attempt, request](bool reachable) {
        if (reachable) return;
        // Drops the HTTP request and the further probes first, so that the request is not
        // completed twice.
        attempt.end();
        showAttention("You are no longer connected to the internet, please re-try after connecting.");
        complete(*request, {.error = ApiError{ApiError::kNetwork, "network error"}});
    };
    loop().every(attempt, kProbeInterval, [attempt, onProbe] { test_connection(attempt, onProbe); });
}

void RequestPipeline::receive(const SharedRequest& request, const HttpResponse& response) {
    const auto& reply = response.json;
    // The HTTP status plays no part here: a JSON object counts as an answer, and anything else as
    // a network error.
    if (reply && reply->view().isObject()) return syncCallCount(request, *reply);
    native().showAlert(kAttention, ApiError::network().message, {"OK"});
    complete(*request, {.error = ApiError::network()});
}

void RequestPipeline::syncCallCount(const SharedRequest& request, const JsonValue& reply) {
    ApiReply<> typed{.http_status = reply["http_status"].integer()};
    if (reply["error"].present()) {
        typed.error = readError(reply["error"]);
        showServerError(*typed.error);
        // A repeat skips complete(), so neither the listeners nor the caller hear of the refused
        // attempt.
        if (resync(*typed.error)) return send(request);
        return complete(*request, std::move(typed));
    }

    sequentialCalls_ = 0;
    const JsonView data = reply["data"];
    if (!data.present()) return complete(*request, std::move(typed));
    if (request->call.verify_return.value_or(request->call.add_SKS)) {
        // A missing signature compares unequal as well, and the reply is then turned down before
        // any of its fields are stored.
        if (data["signature"].text() != sign_return_data(data)) {
            const ApiError error{ApiError::kBadSignature, "Invalid return signature."};
            showAttention(error.message);
            return complete(*request, {.error = error});
        }
        applyVerifiedFields(data);
    }
    applyOpenFields(data);
    typed.data = reply.part(data);
    complete(*request, std::move(typed));
}

// Takes over the server's call number and tells whether the request is to be sent again.
bool RequestPipeline::resync(const ApiError& error) {
    // Four refusals in a row lead to a repeat; the fifth gives up and starts the count afresh, as
    // does an error without a call number.
    if (!error.call_count || ++sequentialCalls_ > kMostRepeats) {
        sequentialCalls_ = 0;
        return false;
    }
    // If the server names 7, 8 is stored, the repeat goes out as 8 and leaves 9 for the next call.
    QVG.saveFile.set("call_count", *error.call_count + 1);
    return true;
}

void RequestPipeline::complete(const Request& request, ApiReply<> reply) const {
    reply.apiName = request.call.func_name;
    api.dispatch({reply.apiName, reply});
    // A listener to one of the reply's events may have closed the caller's screen.
    if (!request.lifetime.alive()) return;
    request.lifetime.end();
    request.call.onFinish(reply);
}

}  // namespace tessavo
