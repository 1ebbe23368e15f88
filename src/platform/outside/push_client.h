#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/json.h"
#include "base/signal.h"

namespace tessavo {

struct Notification {
    std::string message;
    JsonValue data;  // As the sender wrote it: of any shape, or missing.
    bool isActive = true;
};

// How the push service knows this install.
struct PushIds {
    std::string playerId;
    std::optional<std::string> token;  // Only where the system lets notifications through.
};

// The client of a push-notification service. It reports nothing inside `start`.
class PushClient {
public:
    struct Config {
        std::string appId;
        std::string senderId;
        int logLevel = 0;
        int visualLogLevel = 0;
    };

    virtual ~PushClient() = default;

    virtual void start(const Lifetime& owner, const Config& config) = 0;
    virtual void sendTag(const std::string& key, const std::string& value) = 0;

    Signal<PushIds> idsAvailable;
    Signal<Notification> received;
};

// Reports a player id that stays the same for an install, and no token: no sender can reach it.
class LocalPush final : public PushClient {
public:
    void start(const Lifetime& owner, const Config& config) override;
    void sendTag(const std::string& key, const std::string& value) override { tags_[key] = value; }

    // Hands the app a notification as if it had been sent.
    void deliver(const Notification& notification);
    [[nodiscard]] const std::map<std::string, std::string>& tags() const { return tags_; }

private:
    std::map<std::string, std::string> tags_;
};

}  // namespace tessavo
