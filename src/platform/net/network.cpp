#include "platform/net/network.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <type_traits>

#include "platform/device/files.h"
#include "platform/loop/loop.h"

namespace tessavo {

// Lets `start` begin the work of `exchange` and hands its first answer, or `timedOut`, to `callback`.
template <class Result, class Listener, class Start>
void Network::await(const Lifetime& exchange, Millis timeout, Result timedOut, Listener callback, Start start,
                    bool readsJson) {
    if (!exchange.alive()) return;
    const auto finish = [exchange, callback](const Result& result) {
        if (!exchange.alive()) return;
        exchange.end();
        callback(result);
    };
    loop().after(exchange, timeout, [finish, timedOut] { finish(timedOut); });

    const auto starting = std::make_shared<bool>(true);
    start([this, exchange, finish, starting, readsJson](const Result& result) {
        if (!exchange.alive()) return;
        // Ending the exchange may destroy this function object, so the event holds a copy.
        const auto answer = std::make_shared<Result>(result);
        std::optional<Job<bool>> reading;
        if constexpr (std::is_same_v<Result, HttpResponse>) {
            // An answer inside the call is no reply from the wire, and small.
            if (readsJson && !result.error && *starting) answer->json = JsonValue::parse(answer->body);
            if (readsJson && !result.error && !*starting) reading = readBeside(answer);
        }
        if (*starting) {
            loop().after(exchange, 0ms, [finish, answer] { finish(*answer); });
        } else {
            deliver([finish, answer] { finish(*answer); }, std::move(reading));
        }
    });
    *starting = false;
}

Network::Network(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

void Network::holdAnswers(Millis atMost) {
    if (hold_) return;
    hold_ = lifetime_.child();
    loop().after(*hold_, atMost, [this] { letAnswersThrough(); });
}

void Network::letAnswersThrough() {
    if (!hold_) return;
    std::exchange(hold_, std::nullopt)->end();
    for (const auto& answer : std::exchange(held_, {})) loop().dispatch(answer);
}

void Network::deliver(std::function<void()> answer, std::optional<Job<bool>> reading) {
    coming_.push_back({std::move(answer), std::move(reading)});
    passOnRead();
}

void Network::passOnRead() {
    while (!coming_.empty() && (!coming_.front().reading || coming_.front().reading->isReady())) {
        // Taken off first, since the answer may deliver others.
        std::function<void()> answer = std::move(coming_.front().answer);
        coming_.pop_front();
        if (hold_) {
            held_.push_back(std::move(answer));
        } else {
            loop().dispatch(answer);
        }
    }
}

Job<bool> Network::readBeside(std::shared_ptr<HttpResponse> response) {
    // The reply is the job's alone until it is done, and the app's thread hears of that as an event of its own. The
    // job is the toolkit's pool's, which never drops one, while the threads of the app's own forget theirs when the
    // stage ends.
    Job<bool> reading(
        [response = std::move(response)] {
            response->json = JsonValue::parse(response->body);
            return true;
        },
        Queue::None);
    QThreadPool::globalInstance()->start([reading, network = std::weak_ptr(self_)] {
        reading.get();
        if (auto* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [network] {
                    if (const auto alive = network.lock()) (*alive)->passOnRead();
                },
                Qt::QueuedConnection);
        }
    });
    return reading;
}

Lifetime Network::beginExchange(const Lifetime& owner) {
    Lifetime exchange = owner.child();
    exchange.endWith(lifetime_);
    return exchange;
}

Lifetime Network::request(const Lifetime& owner, const HttpRequest& request, Callback<const HttpResponse&> onResponse) {
    Lifetime exchange = beginExchange(owner);
    await(
        exchange, request.timeout, HttpResponse::failure("Timed out"), std::move(onResponse),
        [&](auto answer) {
            if (isWebAddress(request.url)) {
                transport_->send(exchange, request, std::move(answer));
            } else {
                answer(HttpResponse::failure("Not an http or https address"));
            }
        },
        request.readsJson);
    return exchange;
}

Lifetime Network::download(const Lifetime& owner, const HttpRequest& request, std::filesystem::path path,
                           Callback<bool> onDone) {
    return this->request(owner, request, [path = std::move(path), onDone](const HttpResponse& response) {
        onDone(!response.error && response.status / 100 == 2 && writeFile(path, response.body));
    });
}

Lifetime Network::probe(const Lifetime& owner, const Endpoint& endpoint, Millis timeout, Callback<bool> onResult) {
    Lifetime exchange = beginExchange(owner);
    await(exchange, timeout, false, std::move(onResult),
          [&](auto answer) { transport_->connect(exchange, endpoint, std::move(answer)); });
    return exchange;
}

}  // namespace tessavo
