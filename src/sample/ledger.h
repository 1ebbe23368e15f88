#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sample/world/dice.h"

namespace tessavo::sample {

struct Tracking {
    // As the user wrote it.
    std::string tag;
    Seconds since = 0;
    // The kinds of alert that are switched off, and since when.
    std::map<std::string, Seconds> muted;

    bool operator==(const Tracking&) const = default;
};

struct Message {
    bool fromUser = false;
    std::string body;
    std::int64_t type = 0;
    Seconds sentAt = 0;
    std::optional<Seconds> readAt;

    bool operator==(const Message&) const = default;
};

// All that the sample server remembers from one run to the next. It has one user, whatever id the app gives.
struct Ledger {
    std::int64_t coins = 0;
    std::set<std::string> claimedFreebies;
    std::vector<Tracking> tracked;
    // Oldest first. A message's id is its place in the list, counted from 1.
    std::vector<Message> messages;
    // The app stores the addresses of pictures, so the next run tries this port first.
    int port = 0;

    bool operator==(const Ledger&) const = default;
};

// The ledger's name in the data folder.
inline constexpr const char* kLedgerFile = "sample_server.json";

// What is missing or damaged starts afresh.
Ledger loadLedger(const std::filesystem::path& file);
[[nodiscard]] bool saveLedger(const std::filesystem::path& file, const Ledger& ledger);

}  // namespace tessavo::sample
