#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/json.h"

namespace tessavo {

struct ApiError {
    // The codes that mean something to the client. It has already told the user about each of them.
    static constexpr int kBadSignature = 403;
    static constexpr int kServerMessage = 406;
    static constexpr int kUpdateNeeded = 499;
    static constexpr int kNetwork = 500;

    std::int64_t code = 0;
    std::string message;
    // The call number from which the server wants the client to go on.
    std::optional<std::int64_t> call_count;

    static ApiError network() { return {kNetwork, "Network error, please try again."}; }
    bool operator==(const ApiError&) const = default;
};

// What an operation hands to its `onFinish`: an error or data, never both, and possibly neither.
template <class Data = JsonValue>
struct ApiReply {
    std::optional<ApiError> error;
    std::optional<Data> data;
    // A status that the server has written into the reply itself.
    std::optional<std::int64_t> http_status;
    // The operation's name; empty for a search that was answered on the device.
    std::string apiName;
};

template <class Data = JsonValue>
using OnFinish = Callback<const ApiReply<Data>&>;

}  // namespace tessavo
