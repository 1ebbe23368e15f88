/*
 * Shows the alerts that a reply calls for and copies its fields into the save record. The error's
 * code picks the alert, while copyField() and copyNumber() do the storing and leave the record
 * alone where the reply lacks a field. The pipeline applies the verified fields before the open
 * ones, and skips them for a reply that it does not check.
 */
#include "client/api_connection/reply_effects.h"

#include "framework/QV_Globals.h"
#include "framework/setup.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

// Both tell whether `data` holds the field.
bool copyField(JsonView data, std::string_view key) {
    if (data[key].present()) QVG.saveFile.set(key, data[key]);
    return data[key].present();
}

bool copyNumber(JsonView data, std::string_view key) {
    if (const auto number = data[key].numeric()) {
        QVG.saveFile.set(key, *number);
    } else if (data[key].present()) {
        // A value that is there but is no number, such as "abc", clears the stored one.
        QVG.saveFile.erase(key);
    }
    return data[key].present();
}

void showErrorMessage(const ApiError& error) {
    QVG.showAlert({.title = QVG.translate("attention"), .message = error.message, .buttons = {QVG.translate("ok")}});
}

void showUpdatePrompt(const std::string& message) {
    const auto openStore = [](AlertResult result) {
        if (!result.clicked(1)) return;
        native().showStorePage(thisAppsStorePage());
    };
    QVG.showAlert({.title = kAttention, .message = message, .buttons = {"Update"}, .onClose = openStore});
}

}  // namespace

void showAttention(const std::string& message) {
    QVG.showAlert({.title = kAttention, .message = message, .buttons = {"OK"}});
}

// Other codes show nothing here; the caller still gets them in its reply.
void showServerError(const ApiError& error) {
    if (error.code == ApiError::kUpdateNeeded) showUpdatePrompt(error.message);
    if (error.code == ApiError::kServerMessage) showErrorMessage(error);
}

void reportError(const ApiError& error) {
    if (error.code != ApiError::kServerMessage) showErrorMessage(error);
}

void applyVerifiedFields(JsonView data) {
    if (const auto id = data["user_id"].textual()) {
        QVG.saveFile.set("user_id", *id);
        QVG.CloudSave.set_User_ID(*id);
    }
    // The event goes out whenever the field is there, so listeners get an empty value when the
    // stored number has just been erased.
    if (copyNumber(data, "coins")) QVG.QV_Event_coins.dispatch(data["coins"].numeric());
    for (const auto* key : {"settings", "freebie_used", "rated_app"}) copyField(data, key);
}

void applyOpenFields(JsonView data) {
    if (const JsonView special = data["special_message"]; special.isObject()) {
        QVG.showAlert({.title = special["title"].text().value_or(""),
                       .message = special["message"].text().value_or(""),
                       .buttons = {"OK"}});
    }
    copyField(data, "account_exists");
    // Must follow the copy above, since it overrides it: the mere presence of `is_private`, even
    // as false, marks the account as existing.
    if (copyField(data, "is_private")) QVG.saveFile.set("account_exists", true);
    for (const auto* key : {"profile_picture", "bio", "follows_count", "user_posts", "user_events"})
        copyField(data, key);
    copyNumber(data, "next_reward");
    copyField(data, "allow_reward_push");
}

}  // namespace tessavo
