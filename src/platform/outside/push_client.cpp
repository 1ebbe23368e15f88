#include "platform/outside/push_client.h"

#include "platform/device/device.h"
#include "platform/loop/loop.h"
#include "platform/net/digest.h"

namespace tessavo {
namespace {

// Long enough for the first frame to be drawn.
constexpr Millis kRegistrationTime = 300ms;

// In the form of a UUID.
std::string playerIdFor(const std::string& appId) {
    std::string id = sha1Hex(appId + device().id()).substr(0, 32);
    for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, 1, '-');
    return id;
}

}  // namespace

void LocalPush::start(const Lifetime& owner, const Config& config) {
    loop().after(owner, kRegistrationTime,
                 [this, appId = config.appId] { idsAvailable.dispatch({.playerId = playerIdFor(appId)}); });
}

void LocalPush::deliver(const Notification& notification) {
    loop().dispatch([&] { received.dispatch(notification); });
}

}  // namespace tessavo
