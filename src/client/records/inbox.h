#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace tessavo {

// The values are those on the wire.
enum class MessageType { Conversation = 0, FeatureRequest = 2 };

// One message of the support conversation. Its times are seconds since 1970.
struct InboxMessage {
    // Goes back to the server as it came.
    JsonValue id;
    std::string sender_id;
    std::string recipient_id;
    std::optional<std::string> subject;
    std::string body;
    MessageType msg_type = MessageType::Conversation;
    std::optional<std::int64_t> sent_at;
    // Absent while the message is unread.
    std::optional<std::int64_t> read_at;
    // The member "new", by which a thread's last message marks the thread.
    bool isNew = false;

    static InboxMessage read(JsonView json);
};

struct InboxThread {
    JsonValue id;
    // Oldest first, and never empty.
    std::vector<InboxMessage> thread;
};

// The support conversation: a list of messages or, in its older form, threads by their id.
struct Inbox {
    // Oldest first.
    std::vector<InboxMessage> messages;
    std::map<std::string, InboxThread> threads;
    JsonValue json;

    static Inbox read(JsonView json);
};

}  // namespace tessavo
