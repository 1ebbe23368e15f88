#include "services/QV_GameServices.h"

#include <fmt/core.h>

#include "framework/QV_Globals.h"
#include "framework/setup.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

namespace tessavo {
namespace {

bool isApple() {
    return setup.DEVICE_STORE == Store::Apple;
}

}  // namespace

QV_GameServices::QV_GameServices(GameClient& client)
    : client_(client), supported_(isApple() || setup.DEVICE_STORE == Store::Google) {
    if (!supported_) {
        QVG.showAlert({.title = "Game services cannot be used",
                       .message = fmt::format("This device ({}) is not supported.", storeName(setup.DEVICE_STORE)),
                       .buttons = {"Ok"}});
        return;
    }
    device().systemEvent.listen(lifetime_, [this](SystemEvent event) {
        if (event == SystemEvent::Start) signIn();
    });
    signIn();
}

void QV_GameServices::signIn() {
    const GameClient::Listener listener = [this](const GameEvent& event) { onSignInEvent(event); };
    if (isApple()) return client_.initialize(lifetime_, listener);
    client_.initialize(lifetime_, [this, listener](const GameEvent& event) {
        if (event.phase != GameEvent::Phase::Failed) client_.login(lifetime_, listener);
    });
}

void QV_GameServices::onSignInEvent(const GameEvent& event) {
    const JsonView data = event.data;
    logLine(fmt::format(R"(QV_GameServices: {{"phase":"{}","data":{}}})", phaseName(event.phase), data.dump()));
    if (event.phase == GameEvent::Phase::ShowSignIn || event.phase == GameEvent::Phase::Failed) return;
    if (event.phase == GameEvent::Phase::LoggedIn || data.truthy()) loggedIn_ = true;
}

void QV_GameServices::reportScore(std::int64_t score, const std::string& category, GameClient::Listener callback) {
    if (loggedIn_) client_.submitScore(lifetime_, category, score, std::move(callback));
}

void QV_GameServices::reportAchievement(const std::string& identifier, GameClient::Listener callback) {
    if (!loggedIn_) return;
    client_.unlock(lifetime_, {.identifier = identifier, .showsCompletionBanner = isApple()}, std::move(callback));
}

void QV_GameServices::show(GameScreen screen) {
    if (supported_) client_.show(screen);
}

}  // namespace tessavo
