#pragma once

#include "app/inbox/overlay_messageOld.h"

namespace tessavo {

// The inbox as a list of threads, each of which opens on a page of its own.
class overlay_inboxOld : public MessagePage {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Callback<> callBack;  // The page has slid out.
    };

    explicit overlay_inboxOld(const Options& options);

    void hide() override { close(callBack_); }
    // Fetches the threads again; `block` shows the spinner meanwhile.
    void refresh(bool block);
    // Builds the list anew from the stored inbox and, if asked to, the open thread as well.
    void update(bool updateOpenWindows);

private:
    void addComposeButton();
    Group& addRow(const InboxThread& thread);
    void openThread(const InboxThread& thread);
    void compose();
    void send(const OutgoingMessage& message);

    Callback<> callBack_;
    Mailbox mailbox_{lifetime(), Mailbox::Form::Any};
    Handle<overlay_message> threadPage_;
};

}  // namespace tessavo
