/*
 * Sends the inbox requests through the shared API connection and gives them all the reply handler
 * that storing builds. They run on the connection's lifetime and not on the screen's, which is how
 * a late reply still reaches the store.
 */
#include "app/inbox/mailbox.h"

#include "client/api_connection/api_connection.h"
#include "client/records/saved.h"

namespace tessavo {

// The return type is deduced, so this definition has to stay above the methods that call it.
auto Mailbox::storing(Callback<bool> then) const {
    // The handler holds copies and not `this`, as the Mailbox may be gone when the reply comes.
    return [screen = screen_, form = form_, then = std::move(then)](const ApiReply<InboxData>& reply) {
        if (reply.data && reply.data->inbox) {
            const Inbox& inbox = *reply.data->inbox;
            if (form == Form::Any || inbox.json.view().isArray()) saved::setInbox(inbox);
        }
        if (screen.alive()) then(reply.data.has_value());
    };
}

void Mailbox::fetch(bool withSpinner, Callback<bool> then) const {
    QVG.API->get_messages(QVG.API->lifetime(),
                          {.activity_indicator = withSpinner, .onFinish = storing(std::move(then))});
}

void Mailbox::send(const OutgoingMessage& message, Callback<bool> then) const {
    QVG.API->send_message(QVG.API->lifetime(), {.id = message.id,
                                                .subject = message.subject,
                                                .body = message.body,
                                                .msg_type = message.msg_type,
                                                .onFinish = storing(std::move(then))});
}

void Mailbox::markRead(const InboxMessage& message, Callback<bool> then) const {
    QVG.API->read_message(QVG.API->lifetime(),
                          {.id = message.id, .activity_indicator = false, .onFinish = storing(std::move(then))});
}

}  // namespace tessavo
