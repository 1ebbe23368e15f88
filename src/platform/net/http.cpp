/*
 * Names HTTP methods and takes web addresses apart with QUrl.
 */
#include "platform/net/http.h"

#include <QUrl>

namespace tessavo {

const char* methodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Head: return "HEAD";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Patch: return "PATCH";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Options: return "OPTIONS";
    }
    return "";
}

Endpoint Endpoint::parse(const std::string& address) {
    // Without a scheme, QUrl would take the host in "localhost:8080" for one. With it, that gives
    // port 8080, and plain "localhost" gives 80.
    return ofUrl("http://" + address);
}

Endpoint Endpoint::ofUrl(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    return {parsed.host().toStdString(), parsed.port(parsed.scheme() == u"https" ? 443 : 80)};
}

bool isWebAddress(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

}  // namespace tessavo
