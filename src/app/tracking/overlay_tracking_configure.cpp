/*
 * Shows a heading for the tag and one switch for each of its alerts, read from the saved record. A
 * tap changes the picture at once and sends the new state to the server. The reply is written to
 * the record and the rows are drawn again from there, so the record decides in the end what a
 * switch shows.
 */
#include "app/tracking/overlay_tracking_configure.h"

#include "app/tracking/row_parts.h"
#include "client/api_connection/api_connection.h"
#include "client/records/saved.h"
#include "platform/device/log.h"
#include "widgets/behaviours/press.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

constexpr double kMargin = 40;
constexpr double kRowHeight = 60;
constexpr double kContentShare = 0.9;
constexpr Size kToggleSize{71, 50};

void showToggle(Group& toggle, bool on) {
    toggle.cleanChildren();
    const char* picture = on ? "app_source_folder/images/toggle_on.png" : "app_source_folder/images/toggle_off.png";
    toggle.add<Image>({picture, kToggleSize.width, kToggleSize.height}).setX(on ? 0 : -4);
}

// Takes the tag's switches from a reply, and answers whether that had any word on them.
bool storeSwitches(const std::string& tag, const AlertEvents& events) {
    // A reply without this table says nothing about switches, so the saved ones must stay. When
    // the table is there but lacks the tag, the tag has no switches left and its saved ones are
    // removed.
    if (!events.json["current"].isTable()) return false;
    if (const auto found = events.current.find(tag); found != events.current.end()) {
        saved::setAlertSwitches(tag, found->second);
    } else {
        saved::removeAlertSwitches(tag);
    }
    return true;
}

}  // namespace

overlay_tracking_configure::overlay_tracking_configure(Options options)
    : PopupCard("overlay_tracking_configure", {.width = options.width,
                                               .height = options.height,
                                               .color = setup.COLOR_PRIMARY,
                                               .cornerRadius = 0,
                                               .backdropAlpha = 0,
                                               .backdropCloses = false,
                                               .leave = {.scale = 0.01, .time = 200ms, .easing = Easing::InSine}}),
      options_(std::move(options)),
      rows_(card().add<Group>()) {
    // A card narrower than the screen moves left by half the difference: 600 on a screen of 640
    // gives -20.
    card().setX((options_.width - QV_Defaults.ScreenWidth) / 2);
    // The heading's height depends on its texts, so the rows start from the bottom that it
    // reports.
    rows_.setY(addHeading() + kMargin);
    addCloseText();
    update_content();
}

double overlay_tracking_configure::addHeading() {
    const double width = kContentShare * options_.width;
    const double titleY = face().top() + 3 * kMargin;
    auto& picture = card().add<Image>({"app_source_folder/images/graph_icon_large.png", 100, 55});
    picture.tint(setup.COLOR_TEXT).setRight(face().right() - kMargin).setY(titleY);

    const auto addLine = [&](std::string text, Font font, double right) -> Node& {
        // The box runs from the content's left edge to the given right end. With a content width
        // of 540 and a right end at 150, it is 420 wide.
        return addFittedLine(card(), {.text = std::move(text), .font = font, .fontSize = 34, .color = setup.COLOR_TEXT},
                             {right + width / 2, 40})
            .setLeft(-width / 2);
    };
    addLine(options_.edit ? "You are tracking" : "You are now tracking", FONT_TITLE, picture.left()).setY(titleY);
    // This line starts below the picture, so it may use the full width, while the one above has to
    // stop at the picture's left edge.
    const Node& tag = addLine("#" + options_.scrape_id, FONT_SUBTITLE, width / 2).setTop(picture.bottom());

    auto& body = card().add<QV_Text>(
        {.text = options_.edit ? "Edit Alerts. Turn on the alerts you want to receive."
                               : "Let's add some alerts. These can be changed at any time in your tracked tag view.",
         .fontSize = 26,
         .width = width,
         .height = 60,
         .align = Align::Left,
         .color = setup.COLOR_TEXT});
    return body.setTop(tag.bottom() + kMargin / 2).bottom();
}

void overlay_tracking_configure::addCloseText() {
    auto& button = card().add<Group>();
    const auto& label =
        button.add<Text>({.text = "CLOSE", .font = FONT_TITLE, .fontSize = 34, .color = setup.COLOR_TEXT});
    // Measured upwards from the card's bottom: the margin, the device's inset, then half the
    // label, as y is its centre. The value is kept because the closing animation heads for it.
    closeY_ = face().bottom() - kMargin - QV_Defaults.bottomInset - label.height() / 2;
    // The clear rectangle enlarges the area for the finger by 40 on either side and 20 above and
    // below.
    button.add<Rect>({label.width() + 2 * kMargin, label.height() + kMargin}).fill(kClear);
    onPress(button.setY(closeY_), [this] { hide(); });
}

void overlay_tracking_configure::update_content() {
    // Only the rows are cleared, so the heading and the close text survive each redraw.
    rows_.cleanChildren();
    // The record is held in a variable because the loop walks through a list inside it. A tag that
    // it does not know yields an empty list and no rows.
    AlertEvents events = saved::events();
    // Rows are placed by their centres: 30, 90, 150 and so on.
    double y = kRowHeight / 2;
    for (const AlertSwitch& alert : events.current[options_.scrape_id]) {
        addSwitchRow(alert).setY(y);
        y += kRowHeight;
    }
}

Group& overlay_tracking_configure::addSwitchRow(const AlertSwitch& alert) {
    const double width = kContentShare * options_.width;
    auto& row = rows_.add<Group>();
    auto& area = row.add<Rect>({width, kRowHeight}).fill(kClear);
    auto& description = row.add<QV_Text>({.text = alert.description,
                                          .font = FONT_LIGHT,
                                          .fontSize = 20,
                                          .width = 0.8 * width,
                                          .height = kRowHeight,
                                          .align = Align::Left,
                                          .color = setup.COLOR_TEXT});
    description.setLeft(area.left());
    // A press beside the toggle has no action and only shrinks the description.
    onPress(area, {}, {.shrinks = description});

    auto& toggle = row.add<Group>();
    showToggle(toggle, alert.enabled);
    toggle.setX(area.right() - kToggleSize.width / 2);
    // The alert is copied, since the record it came from is gone once update_content returns. The
    // toggle can be held by reference, because the handler belongs to it.
    const auto flip = [this, &toggle, alert] {
        showToggle(toggle, !alert.enabled);
        turn(alert);
    };
    onPress(toggle, flip, {.scale = 1});
    return row;
}

void overlay_tracking_configure::turn(const AlertSwitch& alert) {
    // The redraw is bound to this popup, but the request below to the connection. Closing the
    // popup early therefore does not stop the reply from being stored; only the redraw falls away.
    // For the same reason the reply handler holds a copy of the tag and not the popup itself.
    auto redraw = lifetime().guard([this] { update_content(); });
    auto apply = [redraw, tag = options_.scrape_id](const ApiReply<AlertEvents>& reply) mutable {
        if (reply.error) logLine("ERROR: overlay_tracking_configure:edit_event:toggle\t" + reply.error->message);
        // After a failure this puts the switch back to what the server still holds.
        if (reply.error || (reply.data && storeSwitches(tag, *reply.data))) redraw();
    };
    QVG.API->edit_event(QVG.API->lifetime(), {.event_id = alert.id, .enabled = !alert.enabled, .onFinish = apply});
}

void overlay_tracking_configure::animateIn(Callback<> done) {
    // The card starts a quarter of the screen lower and rises to its place while the base class
    // plays its own entrance, which also receives the callback.
    card().setY(QV_Defaults.ScreenHeight / 4).to({.y = 0, .time = 300ms, .easing = Easing::OutQuad});
    PopupCard::animateIn(std::move(done));
}

void overlay_tracking_configure::animateOut(Callback<> done) {
    // The move takes 200 ms, as long as the shrinking set in the constructor, so both end
    // together. With the close text at 400 and a screen height of 960, the card heads for 160.
    card().to({.y = closeY_ - QV_Defaults.ScreenHeight / 4, .time = 200ms, .easing = Easing::InSine});
    PopupCard::animateOut(std::move(done));
}

}  // namespace tessavo
