#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "platform/loop/clock.h"

namespace tessavo {

enum class HttpMethod { Get, Head, Post, Put, Patch, Delete, Options };

const char* methodName(HttpMethod method);

// One request to an http(s) address, which is already percent-encoded.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Millis timeout = 30s;
    // A redirect is never followed from HTTPS to plain HTTP.
    bool followRedirects = true;
    // A longer body makes the request fail.
    std::size_t maxBodyBytes = std::size_t{16} << 20;
    // The reply's body is read as JSON beside the app's thread, into `HttpResponse::json`.
    bool readsJson = false;
};

// What came of a request. Any HTTP status is a reply; `error` says why no whole reply came.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::optional<std::string> error;
    // For a request that reads JSON: the body, where it is a JSON document.
    std::optional<JsonValue> json;

    static HttpResponse failure(std::string reason) { return {.error = std::move(reason)}; }
};

// A host and a TCP port.
struct Endpoint {
    std::string host;
    int port = 80;

    // Reads "host" or "host:port".
    static Endpoint parse(const std::string& address);
    // Where an http(s) address is served.
    static Endpoint ofUrl(const std::string& url);

    bool operator==(const Endpoint&) const = default;
};

// Whether `url` is an http or https address with a host.
bool isWebAddress(const std::string& url);

}  // namespace tessavo
