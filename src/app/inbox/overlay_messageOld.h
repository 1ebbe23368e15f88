#pragma once

#include "app/inbox/mailbox.h"
#include "app/inbox/message_page.h"

namespace tessavo {

// One thread of messages, oldest first. A tap on a message opens the composer to answer it; the opener does the
// sending.
class overlay_messageOld : public MessagePage {
public:
    static std::vector<InboxMessage> sampleThread();

    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        std::vector<InboxMessage> messages = sampleThread();
        Callback<const OutgoingMessage&> sendMessage;
        Callback<> callBack;  // The page has closed itself.
    };

    explicit overlay_messageOld(const Options& options);

    void hide() override { close(callBack_); }
    void update(const std::vector<InboxMessage>& thread);

    // The opener's name for the thread.
    std::string threadId;

private:
    void answer(const InboxMessage& message);

    Callback<const OutgoingMessage&> sendMessage_;
    Callback<> callBack_;
};

// The thread page of the thread list.
using overlay_message = overlay_messageOld;

}  // namespace tessavo
