#pragma once

#include "app/inbox/mailbox.h"
#include "app/inbox/message_page.h"
#include "platform/input/text_field.h"

namespace tessavo {

// The user's one conversation with support, with a reply box at its end. When the server cannot be reached it shows
// what is stored.
class overlay_inbox : public MessagePage {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_inbox(const Options& options);

    // Builds the page anew, with `draft` in the reply box.
    void update(const std::vector<InboxMessage>& conversation, std::string draft = {});
    // Asks for the conversation again; `block` shows the spinner meanwhile.
    void refresh(bool block);
    static void hide_keyboard() { TextField::dismissKeyboard(); }

private:
    void addReplyBox(ScrollStack& stack, std::string draft);
    void addSendButton(ScrollStack& stack);
    void updateSendButton();
    void onInput(const InputEvent& event);
    void markRead(const InboxMessage& message);
    void send();

    Mailbox mailbox_{lifetime()};
    std::string party_ = "New Message";
    JsonValue newestId_;
    Handle<TextField> replyBox_;
    Handle<Group> sendButton_;
    Handle<Text> sendLabel_;
    bool atBottom_ = true;
};

}  // namespace tessavo
