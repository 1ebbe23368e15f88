/*
 * Shows a theme as a heading with a row of pills, over a clear rectangle that takes the taps. The
 * constructor and reload() both go through build(), which empties and refills the header and pill
 * groups. The rectangle, the groups and the press handler stay for the card's whole life. A
 * missing title and a missing set of elements are handled apart, so an untitled theme can still
 * show its pills.
 */
#include "app/themes/card_theme_display.h"

#include "app/themes/card_theme_element.h"
#include "app/themes/strip_parts.h"
#include "widgets/behaviours/press.h"
#include "widgets/popups/overlay_image_confirm.h"

namespace tessavo {
namespace {

constexpr double kPillGap = 5;
constexpr double kPillInset = 5;
constexpr double kWidestPill = 200;
// From the header's centre line to that of the pills.
constexpr double kRowDrop = 50;

}  // namespace

card_theme_display::card_theme_display(Options options)
    : PopInObject("card_theme_display", false),
      options_(std::move(options)),
      area_(add<Rect>({options_.width, options_.height}).fill(kClear)) {
    // Reads the theme at the time of the tap, so reload() need not register it again. The handler
    // also holds on to the pill group, which is why build() empties that group and never replaces
    // it.
    onPress(area_, [this] { options_.callBack(options_.theme); },
            {.shrinks = pills_, .passSelectionOnScrollObject = options_.passSelectionOnScrollObject});
    build();
}

// Called without a theme, this brings back the invitation to choose one.
void card_theme_display::reload(ThemePack theme) {
    options_.theme = std::move(theme);
    build();
}

void card_theme_display::build() {
    const std::string& title = options_.theme.title;
    header_.cleanChildren();
    auto& heading =
        addStripHeading(header_, QVG.translate("theme") + (title.empty() ? "" : ": " + title), area_.bounds(), 10);
    if (title.empty()) addHelpButton(header_, heading, options_.width, [this] { explain(); });
    pills_.cleanChildren();
    // Hangs from the heading, which therefore has to be built first.
    pills_.setY(heading.centerY() + kRowDrop);
    addPills();
}

void card_theme_display::addPills() {
    const double left = area_.left() + kPillInset;
    if (options_.theme.elements.empty()) {
        // Disabled, so that a touch passes through to the area below and counts as a tap on the
        // card.
        auto& plus = pills_.add<card_theme_element>({.title = "+ " + QVG.translate("theme"),
                                                     .color = kCreateGreen,
                                                     .enabled = false,
                                                     .connector = false,
                                                     .horizontal = true,
                                                     .unique_key = "0"});
        plus.setLeft(left);
        return;
    }
    // Sized for a full theme, so the pills keep their width however many there are. With room for
    // four, a card 640 wide gives 640 / 4 - 5 = 155, and one 1000 wide would give 245 and is held
    // to 200.
    const double width = std::min(options_.width / ThemePack::kMaxElements - kPillGap, kWidestPill);
    addPillChain(pills_, options_.theme.elements, {.width = width, .horizontal = true}).setLeft(left);
}

void card_theme_display::explain() {
    open<overlay_image_confirm>({.title = QVG.translate("theme_title"),
                                 .body = QVG.translate("theme_description"),
                                 .buttonRight = QVG.translate("ok"),
                                 .width = 600,
                                 .height = 600,
                                 .image = {"app_source_folder/images/theme_explain_1.png", 493, 159}})
        .show();
}

}  // namespace tessavo
