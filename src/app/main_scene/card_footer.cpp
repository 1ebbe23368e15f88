/*
 * Lays out four buttons in equal columns and keeps the one selected page. A tap, a request sent as
 * an event and the owner's own call all end in `setTab`, which repaints the buttons, dispatches
 * the choice and then runs `callBack`. Until the first `setTab` no page is selected, so even
 * choosing the search page then counts as a change.
 */
#include "app/main_scene/card_footer.h"

#include <array>

#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

// In the order of `FooterPage`, which is also that of the buttons.
constexpr std::array<std::string_view, 4> kPageNames{"search", "lists", "profile", "menu"};

constexpr double kButtonHeight = 70;
constexpr double kIconSize = 40;

}  // namespace

std::string nameOf(FooterPage page) {
    return std::string(kPageNames.at(static_cast<std::size_t>(page)));
}

// The place of the name in the table is the page's number: "profile" is at 2 and gives the page
// whose value is 2.
FooterPage footerPageNamed(std::string_view name) {
    const auto* found = std::ranges::find(kPageNames, name);
    return found == kPageNames.end() ? FooterPage::Search : static_cast<FooterPage>(found - kPageNames.begin());
}

card_footer::card_footer(Options options) : ScreenObject("card_footer"), options_(std::move(options)) {
    auto& background = add<Rect>({options_.width, options_.height}).fill(setup.COLOR_PRIMARY).swallowInput();
    addSeparator(*this, options_.width).setTop(background.top());

    const std::string icons = "app_source_folder/images/1_new_ui/";
    addButton(FooterPage::Search, "search", icons + "bar_icon_search.png", QVG.translate("search"));
    addButton(FooterPage::Lists, "smart_lists", icons + "bar_icon_lists.png", "Hashtag Lists");
    addButton(FooterPage::Profile, "profile", icons + "icon_bar_you.png", "Profile");
    addButton(FooterPage::Menu, "menu", setup.icon_pack + "Nav/Settings.png", QVG.translate("menu"));
    paintButtons();

    // Only requests are acted on; announcements of a choice already made pass by.
    listen(QVG.QV_Event_footer, [this](const FooterEvent& event) {
        if (event.phase == FooterEvent::Phase::Set) setTab(event.page);
    });
}

void card_footer::addButton(FooterPage page, std::string_view labelKey, const std::string& icon, std::string title) {
    const double width = options_.width / kPageNames.size();
    auto& button = add<Group>();
    // The clear rectangle takes the taps for the whole column, so one beside the picture or the
    // label counts too.
    auto& area = button.add<Rect>({width, kButtonHeight}).fill(kClear).onTap([this, page] { setTab(page); });
    auto& picture = button.add<Image>({icon, kIconSize, kIconSize});
    picture.setTop(area.top() + 4);
    auto& label = button.add<QV_Label>(
        {.text = QVG.translate(labelKey), .font = FONT_LIGHT, .fontSize = 14, .text_width = width});
    label.setY(picture.bottom() + 13);
    // Places are measured from the middle of the footer. At a width of 640 a column is 160 wide,
    // and the button of page 2 begins at -320 + 2 * 160 = 0.
    button.setLeft(-options_.width / 2 + static_cast<int>(page) * width).setTop(-options_.height / 2 + 8);
    buttons_.emplace(page, Button{std::move(title), picture, label});
}

void card_footer::paintButtons() {
    for (const auto& [page, button] : buttons_) {
        button.icon.tint(page == selected_ ? setup.COLOR_ACCENT : setup.COLOR_SUBTEXT);
        button.label.setTextColor(page == selected_ ? setup.COLOR_ACCENT : setup.COLOR_TEXT);
    }
}

void card_footer::setTab(FooterPage page) {
    if (page == selected_) return;
    // Set before the dispatch, so that a listener asking for this same page during it ends at the
    // test above instead of starting another round.
    selected_ = page;
    paintButtons();
    const FooterEvent choice{.page = page, .title = buttons_.at(page).title};
    QVG.QV_Event_footer.dispatch(choice);
    options_.callBack(choice);
}

}  // namespace tessavo
