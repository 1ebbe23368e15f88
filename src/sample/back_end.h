#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/json.h"
#include "framework/settings.h"
#include "sample/exchange.h"
#include "sample/ledger.h"

namespace tessavo::sample {

struct Operation;

// What the back end shares with the app to sign requests and replies.
struct Keys {
    std::string secret;
    SigningWords words;
};

// The third field of a reply's digest.
inline constexpr const char* kReplySignedField = "served_at";

// The app's back end: checks a request's signature and call number, runs its operation, saves what changed and signs
// the reply. Many threads may call it at once.
class BackEnd {
public:
    // With an empty `ledgerFile`, nothing outlives the object.
    BackEnd(Keys keys, std::filesystem::path ledgerFile);

    // `path` is what follows the back end's base address.
    Response serve(std::string_view path, const Request& request, const Context& context);

    [[nodiscard]] const Keys& keys() const { return keys_; }
    // The port of the last run; 0 when there was none.
    [[nodiscard]] int formerPort() const { return formerPort_; }

private:
    Json answer(const Operation& operation, JsonView fields, const Context& context);
    [[nodiscard]] std::string requestDigest(JsonView fields) const;
    std::optional<std::int64_t> refuseCallNumber(const std::string& userId, std::int64_t number);
    bool commit(Ledger changed);
    void signReply(Json& data, const std::string& userId, Seconds now) const;

    const Keys keys_;
    const std::filesystem::path ledgerFile_;
    std::mutex mutex_;
    Ledger ledger_;
    const int formerPort_;

    // A user's call numbers. They need no saving: no request of an earlier run fits this run's keys.
    struct CallNumbers {
        std::set<std::int64_t> used;
        std::int64_t highest = 0;
    };
    std::map<std::string, CallNumbers> callNumbers_;
};

}  // namespace tessavo::sample
