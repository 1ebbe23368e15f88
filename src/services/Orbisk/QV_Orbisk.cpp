/*
 * Sends one request for a list of apps, if an address is set up, and stores the apps of the reply
 * in `QVG.Orbisk_apps` when it arrives.
 */
#include "services/Orbisk/QV_Orbisk.h"

#include "framework/QV_Utils/url.h"
#include "framework/debug_print.h"
#include "framework/setup.h"
#include "platform/net/network.h"

namespace tessavo {
namespace {

std::vector<CrossPromotion> readApps(JsonView list) {
    std::vector<CrossPromotion> apps;
    for (const JsonView item : list.items()) {
        const auto text = [&](std::string_view key) { return item[key].textual().value_or(""); };
        // Without an id, its pictures would have no name of their own.
        if (text("id").empty()) continue;
        apps.push_back({.id = text("id"),
                        .title = text("title"),
                        .url = text("url"),
                        .card = item["card"].text().value_or(text("icon")),
                        .card_banner = item["card_banner"].text().value_or(text("banner"))});
    }
    return apps;
}

void onReply(const HttpResponse& response) {
    if (response.error) return debugPrint("QV_Orbisk", "Network error", *response.error);
    const JsonValue feed = JsonValue::parse(response.body).value_or(JsonValue());
    // Only an array replaces the list: a reply of another shape leaves the old one, while an empty
    // array clears it.
    if (const JsonView list = feed["data"]["cross_promotions"]; list.isArray()) QVG.Orbisk_apps = readApps(list);
}

}  // namespace

void QV_Orbisk::init() {
    // The default goes into `setup` itself and comes before the check of the address, so the name
    // is filled in even when no request is sent.
    if (setup.GAME_NAME.empty()) setup.GAME_NAME = "nurelapp";
    if (setup.ORBISK_URL.empty()) return;
    const std::string url = setup.ORBISK_URL + "/orbisk/?game_name=" + urlEncode(setup.GAME_NAME);
    fetch_ = network().request(lifetime_, {.url = url}, onReply);
}

}  // namespace tessavo
