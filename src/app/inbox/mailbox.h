#pragma once

#include "base/callback.h"
#include "base/lifetime.h"
#include "client/records/inbox.h"

namespace tessavo {

// What a sender fills in of a message.
struct OutgoingMessage {
    // Of the message that this one answers.
    JsonValue id;
    std::optional<std::string> subject;
    std::string body;
    MessageType msg_type = MessageType::Conversation;
};

// A screen's line to support. The inbox in a reply is stored even when the screen has closed meanwhile; the callbacks
// run only while it is open.
class Mailbox {
public:
    // A screen stores only an inbox that it could show: a list of messages, or also the map of threads.
    enum class Form { Conversation, Any };

    explicit Mailbox(Lifetime screen, Form form = Form::Conversation) : screen_(std::move(screen)), form_(form) {}

    // Each callback hears whether the request has succeeded.
    void fetch(bool withSpinner, Callback<bool> then) const;
    void send(const OutgoingMessage& message, Callback<bool> then) const;
    void markRead(const InboxMessage& message, Callback<bool> then = {}) const;

private:
    [[nodiscard]] auto storing(Callback<bool> then) const;

    Lifetime screen_;
    Form form_;
};

}  // namespace tessavo
