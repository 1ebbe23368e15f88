/*
 * Builds the menu as one column of lines, all in the constructor. Headings and entries both take
 * their line from addLine, which hands out a position and moves the shared nextLineY_ down, so the
 * order of the calls is the order on the screen. A tap on an entry opens a page, shows a system
 * popup or starts one of the outreach functions, and all but the notification log also log the
 * click.
 */
#include "app/menu/tab_menu.h"

#include "app/inbox/overlay_inbox.h"
#include "app/menu/outreach.h"
#include "app/tracking/overlay_alertHistory.h"
#include "base/number.h"
#include "platform/device/native.h"
#include "services/Orbisk/overlay_orbisk.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 40;
// The distance between the centres of two lines: 1.85 * 40 = 74.
constexpr double kPitch = 1.85 * kRowHeight;
constexpr double kMargin = 15;
constexpr double kFontSize = 26;

void logClick(const char* action) {
    QVG.analytics.logEvent("MENU Click", {{"action", action}});
}

}  // namespace

// nextLineY_ is the centre of the next line, so the first one lies half a pitch, 37, below the top
// edge. The Tab base is constructed before it and can already answer background().
tab_menu::tab_menu(Options options)
    : Tab("tab_menu", "viewMenuTab", options), nextLineY_(background().top() + kPitch / 2) {
    auto& version =
        addHeading("for_you").add<QV_Label>({.text = QVG.translate("version") + " " + numberText(Setup::VERSION),
                                             .fontSize = 22,
                                             .color = setup.COLOR_SUBTEXT});
    version.setRight(background().right() - kMargin);
    addEntry(QVG.translate("share_app"), "Share.png", [] {
        logClick("Share");
        shareApp();
    });
    addEntry(QVG.translate("follow_us"), "Notifications/Filled.png", [] {
        followBrand();
        logClick("Follow us");
    });

    addHeading("other");
    addEntry(QVG.translate("write_us"), "Mail.png", [this] { openInbox(); });
    addEntry(QVG.translate("rate_app"), "Like.png", [this] { rateApp(); });
    addEntry(QVG.translate("orbisk_promote"), "Apps.png", [] {
        openOnTop<overlay_orbisk>().show();
        logClick("Orbisk Promote");
    });
    addEntry("Notification log", "Notifications/Filled.png", [] { openOnTop<overlay_alertHistory>().show(); });
}

Group& tab_menu::addLine() {
    auto& line = add<Group>();
    // std::exchange returns the old value while storing the new one: with the background's top at
    // 0, the lines get 37, 111, 185 and so on.
    line.setY(std::exchange(nextLineY_, nextLineY_ + kPitch));
    return line;
}

Group& tab_menu::addHeading(std::string_view key) {
    Group& line = addLine();
    line.add<QV_Label>(
            {.text = QVG.translate(key), .font = FONT_TITLE, .fontSize = kFontSize, .color = setup.COLOR_TEXT})
        .setLeft(background().left() + kMargin);
    return line;
}

void tab_menu::addEntry(std::string label, const std::string& icon, Callback<> action) {
    Group& line = addLine();
    // A finger that lands between two entries still means the nearer one.
    const Node& area = line.add<Rect>({background().width(), kPitch}).fill(kClear);
    auto& picture = line.add<Image>({setup.icon_pack + icon, kRowHeight, kRowHeight}).tint(setup.COLOR_SUBTEXT);
    // Positions count from the line's centre. On a background 640 wide the icon spans -290 to -250
    // and the words start at -230.
    picture.setLeft(area.left() + 2 * kMargin);
    const Node& chevron = addChevronIcon(line, 25, setup.COLOR_SUBTEXT).setRight(area.right() - kMargin);

    const double left = picture.right() + 20;
    auto& words = line.add<QV_Label>({.text = std::move(label),
                                      .font = FONT_TITLE,
                                      .fontSize = kFontSize,
                                      .text_width = chevron.left() - kMargin - left,
                                      .color = setup.COLOR_TEXT});
    words.setLeft(left);
    line.onTap(std::move(action));
}

// A page already open stays beneath the new one and cleans itself when it is closed.
void tab_menu::openInbox() {
    // Each call opens a fresh page, and inbox_ then refers to the newest one only.
    inbox_ = open<overlay_inbox>();
    inbox_->show();
    logClick("Write us");
}

void tab_menu::rateApp() {
    native().showRatingPopup(thisAppsRating());
    logClick("Rate App");
}

}  // namespace tessavo
