#include "app/results/tag_buttons.h"

#include "app/tracking/overlay_tracking_configure.h"
#include "base/number.h"
#include "client/api_connection/api_connection.h"
#include "client/records/saved.h"
#include "framework/QV_Utils/text_metrics.h"
#include "widgets/behaviours/press.h"
#include "widgets/popups/QV_Alert.h"
#include "widgets/utils/sharing.h"

namespace tessavo {
namespace {

constexpr double kPadding = 8;
// Of an alert whose first button is "cancel".
constexpr int kConfirmButton = 2;

std::int64_t savedCount(std::string_view key) {
    return toInteger(QVG.saveFile[key].number().value_or(0));
}

// The list may have been fetched again while the request was on its way, with or without the tag.
void forgetTracked(const std::string& tag) {
    if (!api_connection::getIfPromoted(tag)) return;
    saved::removePromotion(tag);
    QVG.saveFile.set("accountsTracked", std::max<std::int64_t>(0, savedCount("accountsTracked") - 1));
}

}  // namespace

TagButton::TagButton(const Options& options) : ScreenObject("TagButton") {
    const auto& plate = add<Rect>({options.width, 50, 15}).fill(setup.COLOR_PRIMARY);
    icon_ = add<Image>({setup.icon_pack + options.icon, 40, 40});
    icon_->setLeft(plate.left() + kPadding);
    labelRoom_ = plate.right() - icon_->right() - 2 * kPadding;
    setLabel(options.text, setup.COLOR_TEXT);
    onPress(*this, options.onPress, {.scale = 0.95});
}

void TagButton::setLabel(const std::string& text, Color color) {
    const double fontSize = calculate_fontsize({.text = text, .font = FONT_TITLE, .fontSize = 26, .width = labelRoom_});
    icon_->tint(color);
    label_.clean();
    label_ = add<QV_Text>({.text = text, .font = FONT_TITLE, .fontSize = fontSize, .color = color});
    label_->setLeft(icon_->right() + kPadding / 2);
}

TrackButton::TrackButton(Options options)
    : TagButton({.width = options.width, .icon = "Hashtag.png", .onPress = [this] { trackAccountPopup(); }}),
      options_(std::move(options)) {
    showTracked(isTracked());
}

bool TrackButton::isTracked() const {
    return api_connection::getIfPromoted(options_.scrape_id).has_value();
}

void TrackButton::showTracked(bool tracked) {
    setLabel(QVG.translate(tracked ? "untrack" : "track"), tracked ? setup.COLOR_ACCENT : setup.COLOR_TEXT);
}

void TrackButton::trackAccountPopup() {
    if (isTracked()) {
        const auto answered = [this](AlertResult result) {
            if (result.clicked(kConfirmButton)) trackAccount();
        };
        open<QV_Alert>({.title = QVG.translate("confirm"),
                        .message = QVG.translate("stop_tracking"),
                        .buttons = {QVG.translate("cancel"), QVG.translate("yes")},
                        .onClose = answered});
    } else if (savedCount("accountsTracked") < savedCount("accountsAllowed")) {
        trackAccount();
    } else {
        showQuotaAlert();
    }
}

void TrackButton::showQuotaAlert() {
    const auto answered = [](AlertResult result) {
        if (result.clicked(kConfirmButton)) send_email();
    };
    open<QV_Alert>({.title = QVG.translate("attention"),
                    .message = "Can only track 5 hashtags for now. If you need more email us",
                    .buttons = {QVG.translate("cancel"), QVG.translate("email_us")},
                    .onClose = answered});
    QVG.analytics.logEvent("maxtracked");
}

void TrackButton::trackAccount() {
    if (isTracked()) {
        untrack();
    } else {
        track();
    }
}

// Both replies must reach the save record even when the frame has gone meanwhile.
void TrackButton::track() {
    const auto finish = [self = Handle(*this)](const ApiReply<PromotionsData>& reply) {
        if (!reply.data) return;
        if (reply.data->events) saved::setEvents(*reply.data->events);
        if (!self) return;
        self->configureAlerts();
        self->showTracked(true);
    };
    QVG.API->create_promotion(QVG.API->lifetime(), {.scrape_id = options_.scrape_id, .onFinish = finish});
}

void TrackButton::untrack() {
    const auto finish = [self = Handle(*this), tag = options_.scrape_id](const ApiReply<PromotionsData>& reply) {
        if (!reply.data) return;
        if (reply.data->events) saved::setEvents(*reply.data->events);
        forgetTracked(tag);
        if (!self) return;
        self->options_.profileTrackingCallback(tag, false);
        self->showTracked(false);
    };
    QVG.API->delete_promotion(QVG.API->lifetime(), {.scrape_id = options_.scrape_id, .onFinish = finish});
}

void TrackButton::configureAlerts() {
    const auto report = [this] { options_.profileTrackingCallback({}, true); };
    open<overlay_tracking_configure>({.scrape_id = options_.scrape_id, .onClose = report}).show();
}

}  // namespace tessavo
