/*
 * Stands between the app's network code and the real sockets, so that a test can replace, hold
 * back or order the replies. A request is recorded first and then meets the rules: it is answered
 * at once, kept in `held_`, or passed on. With `inTurn` set, what is passed on queues in
 * `waiting_`, and the end of one exchange sends the next.
 */
#include "support/wire.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/net/network.h"

namespace tessavo {
namespace {

bool addressHolds(const HttpRequest& request, std::string_view part) {
    return request.url.find(part) != std::string::npos;
}

}  // namespace

void pumpEventsUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents leaves objects marked by deleteLater alone, so they are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void awaitReplies() {
    pumpEventsUntil([] { return !network().busy(); });
}

void Wire::replace(std::string part, HttpResponse response) {
    rules_.push_back({std::move(part), std::move(response)});
}

void Wire::replace(std::string part, int status, std::string body) {
    replace(std::move(part), {.status = status, .body = std::move(body)});
}

void Wire::fail(std::string part) {
    replace(std::move(part), HttpResponse::failure("Connection refused"));
}

void Wire::hold(std::string part) {
    rules_.push_back({std::move(part), std::nullopt});
}

void Wire::release(std::string_view part, const std::optional<HttpResponse>& response) {
    // The list is emptied first, because an answer may send a new request that is held in its
    // turn; that one joins the fresh `held_` and is not visited by this loop.
    for (Held& held : std::exchange(held_, {})) {
        if (!held.exchange.alive()) continue;
        if (!addressHolds(held.request, part)) {
            held_.push_back(std::move(held));
        } else if (response) {
            held.answer(*response);
        } else {
            passOn(std::move(held));
        }
    }
}

std::vector<HttpRequest> Wire::held() {
    std::erase_if(held_, [](const Held& held) { return !held.exchange.alive(); });
    std::vector<HttpRequest> requests;
    for (const Held& held : held_) requests.push_back(held.request);
    return requests;
}

// `place` counts as in the last `held()`, which drops the dead ones first. The entry is taken out
// before it is answered, since the answer may change the list.
void Wire::releaseOne(std::size_t place, const std::optional<HttpResponse>& response) {
    Held held = std::move(held_.at(place));
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(place));
    response ? held.answer(*response) : passOn(std::move(held));
}

// The rules are not asked again here, so a released request gets through even while its hold rule
// stands.
void Wire::passOn(Held held) {
    if (!inTurn) return sendForReal(held);
    waiting_.push_back(std::move(held));
    sendNextInTurn();
}

void Wire::sendNextInTurn() {
    // A turn lasts until its exchange ends. If B is dropped while A is out, A's end finds B dead,
    // pops it and sends C.
    for (; !turn_.alive() && !waiting_.empty(); waiting_.pop_front()) {
        turn_ = waiting_.front().exchange;
        if (!turn_.alive()) continue;
        turn_.onEnd([this] { sendNextInTurn(); });
        sendForReal(waiting_.front());
    }
}

void Wire::sendForReal(const Held& held) {
    // The callback keeps a copy of `held`, since the queue's entry may be popped before the reply
    // comes.
    real_->send(held.exchange, held.request, [this, held](HttpResponse response) {
        onReply(held.request, response);
        held.answer(std::move(response));
    });
}

std::vector<HttpRequest> Wire::sent(std::string_view part) const {
    std::vector<HttpRequest> matching;
    std::ranges::copy_if(sent_, std::back_inserter(matching), [&](auto& sent) { return addressHolds(sent, part); });
    return matching;
}

void Wire::send(const Lifetime& exchange, const HttpRequest& request, std::function<void(HttpResponse)> answer) {
    sent_.push_back(request);
    const auto rule =
        std::find_if(rules_.rbegin(), rules_.rend(), [&](const Rule& r) { return addressHolds(request, r.part); });
    if (rule == rules_.rend()) {
        passOn({request, exchange, std::move(answer)});
    } else if (rule->response) {
        answer(*rule->response);
    } else {
        held_.push_back({request, exchange, std::move(answer)});
    }
}

void Wire::connect(const Lifetime& exchange, const Endpoint& endpoint, std::function<void(bool)> answer) {
    ++probeCount;
    if (reachable) {
        answer(*reachable);
    } else {
        real_->connect(exchange, endpoint, std::move(answer));
    }
}

}  // namespace tessavo
