#pragma once

#include "client/api_reply.h"

// What a reply does besides answering its caller: the alerts that it shows and the fields that it leaves behind.
namespace tessavo {

inline constexpr auto kAttention = "Attention!";

// The app's own alert box, with one button.
void showAttention(const std::string& message);

// The update prompt or the server's message, for the codes that ask for one.
void showServerError(const ApiError& error);

// For a caller that reports its own errors. The server's message is passed over, since it has been shown already.
void reportError(const ApiError& error);

// The user id, the coins and the server's settings: only from a reply whose signature has matched.
void applyVerifiedFields(JsonView data);

// The special message and the fields that any reply may set.
void applyOpenFields(JsonView data);

}  // namespace tessavo
