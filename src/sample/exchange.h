#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sample/world/dice.h"

namespace tessavo::sample {

// An HTTP request, with its path and query decoded.
struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string, std::less<>> query;
    std::string body;

    // Empty when the query lacks the key.
    [[nodiscard]] std::string parameter(std::string_view key) const {
        const auto found = query.find(key);
        return found == query.end() ? std::string() : found->second;
    }
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Where a redirect leads.
    std::string location;
};

inline Response notFound() {
    return {.status = 404, .body = "Not found", .contentType = "text/plain"};
}

// When and where a request is answered: all that the made-up data depends on besides the question.
struct Context {
    Seconds now = 0;
    int port = 0;
};

// Where the back end and the two sites' stand-ins are found below the server's address.
inline constexpr const char* kBackEndPath = "/backend/";
inline constexpr const char* kInstagramPath = "/instagram";
inline constexpr const char* kTikTokPath = "/tiktok";

// The server's address, without a trailing slash.
inline std::string originOf(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace tessavo::sample
