#include "client/records/inbox.h"

#include "client/records/reading.h"

namespace tessavo {

InboxMessage InboxMessage::read(JsonView json) {
    const bool featureRequest = json["msg_type"].integer() == static_cast<int>(MessageType::FeatureRequest);
    return {.id = JsonValue(json["id"]),
            .sender_id = json["sender_id"].textual().value_or(""),
            .recipient_id = json["recipient_id"].textual().value_or(""),
            .subject = json["subject"].text(),
            .body = json["body"].text().value_or(""),
            .msg_type = featureRequest ? MessageType::FeatureRequest : MessageType::Conversation,
            .sent_at = json["sent_at"].integer(),
            .read_at = json["read_at"].integer(),
            .isNew = json["new"].flag().value_or(false)};
}

Inbox Inbox::read(JsonView json) {
    Inbox inbox{.json = JsonValue(json)};
    if (json.isArray()) inbox.messages = readList<InboxMessage>(json);
    for (const auto& [key, entry] : json.members()) {
        auto thread = readList<InboxMessage>(entry["thread"]);
        if (!thread.empty()) inbox.threads[key] = {JsonValue(entry["id"]), std::move(thread)};
    }
    return inbox;
}

}  // namespace tessavo
