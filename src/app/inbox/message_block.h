#pragma once

#include "client/records/inbox.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// Whether the user has written the message.
bool isOwn(const InboxMessage& message);

// One message: who wrote it, when, and the text. It is centred on its origin and as tall as the text needs.
class MessageBlock : public Group {
public:
    struct Options {
        const InboxMessage& message;
        double width = 0;
        Callback<> onTap;
    };

    explicit MessageBlock(const Options& options);
};

}  // namespace tessavo
