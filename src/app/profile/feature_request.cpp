/*
 * Opens the composer with any text left from before, and sends the message when it is closed with
 * the right-hand choice. The save record carries the text between the two: sendMessage stores it,
 * and the next openFeatureRequest reads it back.
 */
#include "app/profile/feature_request.h"

#include "app/inbox/overlay_messageCompose.h"
#include "client/api_connection/api_connection.h"

namespace tessavo {
namespace {

// In the save record, because the profile tab is made anew on every visit.
constexpr std::string_view kUnsentKey = "unsentFeatureRequest";

void logRequest(const char* action) {
    QVG.analytics.logEvent("Feature Request", {{"action", action}});
}

void sendMessage(const OutgoingMessage& message) {
    // Stored before the sending and erased only on success, so a failure leaves the text in place.
    QVG.saveFile.set(kUnsentKey, message.body);
    // Bound to the API object's lifetime, so the outcome is still handled when the profile tab has
    // gone.
    Mailbox(QVG.API->lifetime()).send(message, [](bool sent) {
        if (sent) QVG.saveFile.erase(kUnsentKey);
    });
    logRequest("sent");
}

}  // namespace

void openFeatureRequest(ScreenObject& owner) {
    const auto onClose = [](Choice choice, const std::optional<OutgoingMessage>& message) {
        if (choice == Choice::Right && message) sendMessage(*message);
    };
    auto& composer =
        owner.open<overlay_messageCompose>({.message = {.msg_type = MessageType::FeatureRequest},
                                            .title = QVG.translate("feature_request"),
                                            .addSubject = false,
                                            .text_placeholder = QVG.translate("feature_request_placeholder"),
                                            .input_text = QVG.saveFile[kUnsentKey].text().value_or(""),
                                            .onClose = onClose});
    composer.show();
    logRequest("open");
}

}  // namespace tessavo
