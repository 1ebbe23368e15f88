#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <algorithm>
#include <list>

#include "platform/net/transport.h"

namespace tessavo {
namespace {

// A manager runs this many HTTP/1.1 requests to one host at once and queues the rest. The reads of a search have to
// start together, so further managers take the overflow.
constexpr int kRequestsPerManager = 6;
// What the toolkit may read ahead of us. Without a limit it takes whatever the other end sends while the main thread is
// busy, so a reply that never ends would grow the memory past any bound on the body.
constexpr qint64 kReadAhead = qint64{256} << 10;

QNetworkRequest toQt(const HttpRequest& request) {
    QNetworkRequest converted(QUrl(QString::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers) {
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                         ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                         : QNetworkRequest::ManualRedirectPolicy);
    // Each manager would keep cookies of its own, and a reply would depend on which of them was free.
    converted.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return converted;
}

QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& request) {
    if (request.method == HttpMethod::Get) return manager.get(toQt(request));
    if (request.method == HttpMethod::Head) return manager.head(toQt(request));
    return manager.sendCustomRequest(toQt(request), methodName(request.method),
                                     QByteArray::fromStdString(request.body));
}

HttpResponse toResponse(const QNetworkReply& reply, std::string body) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports a status from 400 as an error too, with the codes above those of the connection and the proxy.
    const bool whole =
        reply.error() == QNetworkReply::NoError || (status >= 400 && reply.error() > QNetworkReply::UnknownProxyError);
    if (status == 0 || !whole) return HttpResponse::failure(reply.errorString().toStdString());
    return {.status = status, .body = std::move(body)};
}

class SystemTransport final : public Transport {
public:
    void send(const Lifetime& exchange, const HttpRequest& request, std::function<void(HttpResponse)> answer) override {
        Lane& lane = freeLane();
        QNetworkReply* reply = start(lane.manager, request);
        const Lifetime work = begin(exchange, reply);
        ++lane.requests;
        work.onEnd([&lane] { --lane.requests; });

        const auto body = std::make_shared<std::string>();
        reply->setReadBufferSize(kReadAhead);
        const auto read = [=, limit = request.maxBodyBytes] {
            if (!work.alive()) return;
            // One byte past the limit is enough to know that the body is too long.
            const auto room = static_cast<qint64>(limit - std::min(limit, body->size())) + 1;
            const QByteArray bytes = reply->read(std::min(room, reply->bytesAvailable()));
            body->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (body->size() <= limit) return;
            work.end();
            answer(HttpResponse::failure("The reply is too large"));
        };
        QObject::connect(reply, &QNetworkReply::readyRead, reply, read);
        QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
            read();
            if (!work.alive()) return;
            HttpResponse response = toResponse(*reply, std::move(*body));
            work.end();
            answer(std::move(response));
        });
    }

    void connect(const Lifetime& exchange, const Endpoint& endpoint, std::function<void(bool)> answer) override {
        auto* socket = new QTcpSocket(&sockets_);  // NOLINT(cppcoreguidelines-owning-memory): its parent owns it.
        const Lifetime work = begin(exchange, socket);
        const auto finish = [work, answer](bool connected) {
            if (!work.alive()) return;
            work.end();
            answer(connected);
        };
        QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
        socket->connectToHost(QString::fromStdString(endpoint.host), static_cast<quint16>(endpoint.port));
    }

    [[nodiscard]] bool busy() const override { return underWay_ > 0; }

private:
    struct Lane {
        QNetworkAccessManager manager;
        int requests = 0;
    };

    Lane& freeLane() {
        const auto lane = std::ranges::find_if(lanes_, [](const Lane& l) { return l.requests < kRequestsPerManager; });
        return lane == lanes_.end() ? lanes_.emplace_back() : *lane;
    }

    // Answers the time for which `device`, a reply or a socket, is in use.
    template <class Device>
    Lifetime begin(const Lifetime& exchange, Device* device) {
        Lifetime work = lifetime_.child();
        ++underWay_;
        work.onEnd([this, device] {
            --underWay_;
            // This may run inside one of the device's own signals, where Qt does not expect it to be aborted.
            QMetaObject::invokeMethod(
                device, [device] { device->abort(); }, Qt::QueuedConnection);
            device->deleteLater();
        });
        work.endWith(exchange);
        return work;
    }

    std::list<Lane> lanes_;
    QObject sockets_;
    int underWay_ = 0;
    OwnedLifetime lifetime_;
};

}  // namespace

std::unique_ptr<Transport> makeSystemTransport() {
    return std::make_unique<SystemTransport>();
}

}  // namespace tessavo
