/*
 * Shows a thread as a list of blocks and turns a tap on one into an answer. The composer returns
 * the typed message, and sendMessage_ passes it on; the page itself changes when its opener calls
 * update.
 */
#include "app/inbox/overlay_messageOld.h"

#include "app/inbox/message_block.h"
#include "app/inbox/overlay_messageCompose.h"

namespace tessavo {

// These two messages are the default of Options, so a page opened without messages shows them.
std::vector<InboxMessage> overlay_messageOld::sampleThread() {
    const auto id = [](std::string_view number) { return JsonValue::parse(number).value_or(JsonValue()); };
    return {{.id = id("1"), .subject = "Feature", .body = "I have a feature request. More graphs"},
            {.id = id("2"), .subject = "RE Feature", .body = "We are working on some!"}};
}

overlay_messageOld::overlay_messageOld(const Options& options)
    : MessagePage("overlay_messageOld", fromTheLeft(options.width, options.height), "Messages"),
      sendMessage_(options.sendMessage),
      callBack_(options.callBack) {
    update(options.messages);
}

void overlay_messageOld::update(const std::vector<InboxMessage>& thread) {
    ScrollStack stack = resetList();
    for (const InboxMessage& message : thread) {
        // The tap keeps a copy of the message, since the vector may be gone by then.
        stack.add<MessageBlock>({message, blockWidth(), [this, message] { answer(message); }});
    }
    // The last message names the page. If it has no subject, the present title stays.
    if (!thread.empty() && thread.back().subject) setTitle(*thread.back().subject);
}

void overlay_messageOld::answer(const InboxMessage& message) {
    const auto send = [this](Choice choice, const std::optional<OutgoingMessage>& typed) {
        if (choice == Choice::Right && typed) sendMessage_(*typed);
    };
    // The id ties the answer to the tapped message. Its subject, if there is one, becomes fixed in
    // the composer.
    open<overlay_messageCompose>(
        {.message = {.id = message.id, .subject = message.subject, .msg_type = message.msg_type}, .onClose = send})
        .show();
}

}  // namespace tessavo
