#pragma once

#include "base/current.h"
#include "platform/outside/ad_network.h"
#include "platform/outside/analytics_client.h"
#include "platform/outside/cloud_store.h"
#include "platform/outside/design_event_client.h"
#include "platform/outside/game_client.h"
#include "platform/outside/push_client.h"
#include "platform/outside/review_sheet.h"

namespace tessavo {

// The client that serves for each kind of outside service. All of these are local: nothing leaves the machine through
// them, and none does any work before it is used. The wrappers in `services/` know only the interfaces, so connecting a
// real service means changing one type here.
class OutsideClients : public Current<OutsideClients> {
public:
    LocalAnalytics analytics;
    LocalDesignEvents designEvents;
    LocalPush push;
    LocalReviewSheet reviewSheet;
    LocalCloudStore cloudStore;
    LocalAdNetwork adsA;
    LocalAdNetwork adsB;
    LocalGameClient games;
};

inline OutsideClients& outsideClients() {
    return OutsideClients::current();
}

}  // namespace tessavo
