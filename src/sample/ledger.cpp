#include "sample/ledger.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "platform/device/files.h"

namespace tessavo::sample {
namespace {

Tracking readTracking(JsonView json) {
    Tracking tracking{.tag = json["tag"].text().value_or(""), .since = json["since"].integer().value_or(0)};
    for (const auto& [kind, since] : json["muted"].members()) tracking.muted[kind] = since.integer().value_or(0);
    return tracking;
}

Message readMessage(JsonView json) {
    return {.fromUser = json["from_user"].truthy(),
            .body = json["body"].text().value_or(""),
            .type = json["type"].integer().value_or(0),
            .sentAt = json["sent_at"].integer().value_or(0),
            .readAt = json["read_at"].integer()};
}

}  // namespace

Ledger loadLedger(const std::filesystem::path& file) {
    const JsonValue json = JsonValue::parse(readFile(file).value_or("")).value_or(JsonValue());
    Ledger ledger{.coins = json["coins"].integer().value_or(0),
                  .port = static_cast<std::uint16_t>(json["port"].integer().value_or(0))};
    for (const JsonView name : json["claimed_freebies"].items())
        ledger.claimedFreebies.insert(name.text().value_or(""));
    for (const JsonView tracking : json["tracked"].items()) ledger.tracked.push_back(readTracking(tracking));
    for (const JsonView message : json["messages"].items()) ledger.messages.push_back(readMessage(message));
    std::erase_if(ledger.tracked, [](const Tracking& tracking) { return tracking.tag.empty(); });
    return ledger;
}

bool saveLedger(const std::filesystem::path& file, const Ledger& ledger) {
    Json json{{"coins", ledger.coins}, {"claimed_freebies", ledger.claimedFreebies}, {"port", ledger.port}};
    for (const Tracking& tracking : ledger.tracked) {
        json["tracked"].push_back({{"tag", tracking.tag}, {"since", tracking.since}, {"muted", tracking.muted}});
    }
    for (const Message& message : ledger.messages) {
        json["messages"].push_back({{"from_user", message.fromUser},
                                    {"body", message.body},
                                    {"type", message.type},
                                    {"sent_at", message.sentAt},
                                    {"read_at", message.readAt ? Json(*message.readAt) : Json()}});
    }
    return writeFile(file, JsonView(json).dump());
}

}  // namespace tessavo::sample
