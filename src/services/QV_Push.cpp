#include "services/QV_Push.h"

#include <nlohmann/json.hpp>

#include "client/api_connection/api_connection.h"
#include "framework/QV_Globals.h"
#include "framework/setup.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

constexpr int kDebugLogLevel = 4;

constexpr std::pair<const char*, const char*> kLinkOfferDefaults[] = {
    {"title", "Check out this link"},
    {"accept_button", "Get This!"},
    {"cancel_button", "Cancel"},
};

std::string textOf(JsonView value) {
    return value.textual().value_or("");
}

// The listeners of the event get the data with the alert's default texts filled in.
void offerLink(PushEvent& event) {
    Json completed = event.extra.view().raw();
    for (const auto& [key, text] : kLinkOfferDefaults) {
        if (!event.extra[key].textual()) completed[key] = text;
    }
    const JsonValue& data = event.extra = JsonValue(std::move(completed));
    QVG.showAlert({.title = textOf(data["title"]),
                   .message = event.message,
                   .buttons = {textOf(data["accept_button"]), textOf(data["cancel_button"])},
                   .onClose = [url = data["url"].text()](AlertResult result) {
                       if (url && result.clicked(1)) native().openUrl(*url);
                   }});
}

// Only the first of these keys that is set counts.
void showAlertFor(PushEvent& event) {
    const JsonView data = event.extra;
    const std::string& message = event.message;
    if (data["discount"].truthy()) return native().showAlert("Discount!", message);
    if (data["bonusCredits"].truthy()) return native().showAlert("Bonus Credits!", message);
    if (const JsonView button = data["actionSelected"]; button.truthy()) {
        return native().showAlert("Button Pressed!", "ButtonID:" + button.textual().value_or(button.dump()));
    }
    if (data["rewardComplete"].truthy()) return;
    if (data["specialMessage"].truthy()) return native().showAlert(textOf(data["specialMessage_title"]), message);
    if (data["serverPush"].truthy()) return offerLink(event);
    if (data["promotionFail"].truthy()) return QVG.showAlert({"Sorry :( ", message, {"Try again"}});
    if (data["promotionComplete"].truthy()) return QVG.showAlert({"Congratulations!", message, {"OK"}});
}

void onNotification(const Notification& notification) {
    PushEvent event{.message = notification.message, .isActive = notification.isActive};
    if (notification.data.view().isObject()) event.extra = notification.data;
    showAlertFor(event);
    QVG.QV_Event_Push.dispatch(event);
}

}  // namespace

QV_Push::QV_Push(PushClient& client) : client_(client) {
    client_.received.listen(lifetime_, onNotification);
    client_.idsAvailable.listen(lifetime_, [this](const PushIds& ids) { onIds(ids); });
    const int logLevel = QVG.DEBUG ? kDebugLogLevel : 0;
    client_.start(lifetime_, {.appId = setup.PUSH_APPID,
                              .senderId = setup.GOOGLEPROJECTNUMBER,
                              .logLevel = logLevel,
                              .visualLogLevel = logLevel});
}

void QV_Push::onIds(const PushIds& ids) {
    QVG.saveFile.set("gameThriveID", ids.playerId);
    QVG.API->create_person(lifetime_, {.user_id = QVG.saveFile.typed("user_id").textual(),
                                       .game_thrive_id = ids.playerId,
                                       .activity_indicator = false});
    QVG.saveFile.set("acceptedPush", ids.token.has_value());
    if (ids.token) client_.sendTag("Device", setup.DEVICE_STORE == Store::Apple ? "iOS" : "android");
}

}  // namespace tessavo
