#pragma once

#include "platform/outside/push_client.h"

namespace tessavo {

// Registers the install with the push service and tells the back end its player id. Each notification becomes an alert,
// if its data asks for one, and then `QV_Event_Push`.
class QV_Push {
public:
    explicit QV_Push(PushClient& client);

private:
    void onIds(const PushIds& ids);

    PushClient& client_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
