/*
 * Puts the main scene together and carries messages between its parts, which don't know each
 * other. A search from the header or the search tab goes to `searchRun_`, whose callbacks come
 * back to the search tab. A choice in the footer arrives in `footerCallback`, which hides the
 * current tab and shows the next. Tabs are made when first needed, so code that reaches for one
 * from a callback checks its handle.
 */
#include "app/main_scene/scene_main.h"

#include "app/help/overlay_search_help.h"
#include "app/lists/tab_lists.h"
#include "app/main_scene/card_footer.h"
#include "app/main_scene/card_header.h"
#include "app/main_scene/check_save_file.h"
#include "app/main_scene/search_run.h"
#include "app/menu/tab_menu.h"
#include "app/profile/tab_profile.h"
#include "app/search/tab_search.h"
#include "client/api_connection/api_connection.h"
#include "client/records/saved.h"

namespace tessavo {
namespace {

constexpr double kHeaderHeight = 65;
// The search bar's 60 and the 10 under it: without an inset above, less would push the bar off the top of the screen.
constexpr double kLeastHeaderHeight = 70;

}  // namespace

scene_main::scene_main(const SceneParams& params)
    : ScreenObject("scene_main"), suggestions_(std::make_shared<Suggestions>()) {
    // The order matters: the save file is checked before the colour scheme is read from it, and
    // the scheme is set before anything is built, because the shapes take their colours as they
    // are made.
    checkSaveFile(QVG.saveFile);
    setup.setColorScheme(colorSchemeOf(QVG.saveFile["colorScheme"].number()));
    loadAutocompleteList();

    auto& background = back_.add<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight});
    background.fill(setup.COLOR_PRIMARY).setPosition(QV_Defaults.screenCenter()).swallowTouches();
    addSearchRun();
    addBars();
    const auto selectedTab = params.find("selectedTab");
    // This opens the first tab by way of `footerCallback`, so the search run, the bars and
    // `tabArea_` have to be there already.
    footer_->setDefault(selectedTab == params.end() ? FooterPage::Search : footerPageNamed(selectedTab->second));

    listen(QVG.QV_Event_Push, [this](const PushEvent& event) { onEventPush(event); });
    // Only now: applying the saved scheme above has dispatched this very event.
    listen(QVG.QV_Event_colorScheme, [this] { onColorScheme(); });
}

void scene_main::loadAutocompleteList() {
    const auto onFinish = [this](const ApiReply<AutocompleteData>& reply) {
        if (!reply.data || !reply.data->autocomplete) return;
        saved::setAutocomplete(*reply.data->autocomplete);
        // A new object takes the place of the old one, which isn't altered. If the search tab
        // doesn't exist yet, `addSearch` hands it these suggestions later.
        suggestions_ = std::make_shared<Suggestions>(*reply.data->autocomplete);
        if (searchTab_) searchTab_->setSuggestions(suggestions_);
    };
    QVG.API->autocomplete(lifetime(), {.activity_indicator = false, .onFinish = onFinish});
}

void scene_main::addSearchRun() {
    const auto onHistoryChanged = [this] {
        if (searchTab_) searchTab_->updateHistory();
    };
    const auto onTrackingChanged = [this](bool didTrack) {
        if (searchTab_) didTrack ? searchTab_->refresh(true) : searchTab_->update();
    };
    // The user may have entered their own account while the result was open.
    const auto onResultClosed = [this] {
        // A hidden search tab can wait, as `addSearch` makes the same test when it is chosen next.
        if (searchTab_ && searchTab_->isVisible() && searchTab_->isOutdated()) addSearch();
    };
    searchRun_ = add<SearchRun>({onHistoryChanged, onTrackingChanged, onResultClosed});
}

void scene_main::addBars() {
    // Without an inset this is max(65, 70) = 70; with an inset of 44 it is max(109, 70) = 109.
    const double headerHeight = std::max(kHeaderHeight + QV_Defaults.topInset, kLeastHeaderHeight);
    auto& header = front_.add<card_header>({.height = headerHeight,
                                            .search = [this](const std::string& text) { searchRun_->getResults(text); },
                                            .showHelp = [this] { showHelp(); }});
    footer_ = front_.add<card_footer>({.callBack = [this](const FooterEvent& choice) { footerCallback(choice.page); }});
    header.setX(QV_Defaults.ScreenCenterX).setBottom(QV_Defaults.ScreenTopY + headerHeight);
    footer_->setX(QV_Defaults.ScreenCenterX).setBottom(QV_Defaults.ScreenBottomY);
    // Taken only after both bars are in place, since it is the space left between them.
    tabArea_ = {QV_Defaults.ScreenLeftX, header.bottom(), QV_Defaults.ScreenRightX, footer_->top()};
}

// Width and height are always overwritten with those of `tabArea_`; the caller's other options are
// kept.
template <class Page>
Page& scene_main::replaceTab(Handle<Page>& slot, typename Page::Options options) {
    slot.clean();
    options.width = tabArea_.width();
    options.height = tabArea_.height();
    slot = middle_.add<Page>(std::move(options));
    slot->setPosition(tabArea_.center());
    return *slot;
}

void scene_main::showTab(Tab& tab) {
    tab.show();
    currentTab_ = tab;
}

// The lists tab is kept once made, and the search tab until it is outdated. The profile and menu
// tabs are built anew on each choice, so the profile starts from what is saved at that moment.
void scene_main::footerCallback(FooterPage page) {
    if (currentTab_) currentTab_->hide();
    switch (page) {
        case FooterPage::Search: return addSearch();
        case FooterPage::Lists: return showTab(listsTab_ ? *listsTab_ : replaceTab(listsTab_));
        case FooterPage::Profile: return showTab(replaceTab(profileTab_, {.profile = saved::userProfile()}));
        case FooterPage::Menu: return showTab(replaceTab(menuTab_));
    }
}

void scene_main::addSearch() {
    if (!searchTab_ || searchTab_->isOutdated()) {
        replaceTab(searchTab_, {.search = [this](const std::string& text) { searchRun_->getResults(text); }});
        searchTab_->setSuggestions(suggestions_);
    }
    showTab(*searchTab_);
}

void scene_main::showHelp() {
    helpPage_.clean();
    auto& page = open<overlay_search_help>();
    helpPage_ = page;
    page.show();
}

void scene_main::onEventPush(const PushEvent& event) {
    if (!event.extra["is_msg"].truthy()) return;
    // Choosing the menu runs `footerCallback`, which makes the menu tab that the next line uses.
    // If the menu is already selected, nothing runs and the tab that is there opens its inbox.
    footer_->setTab(FooterPage::Menu);
    menuTab_->openInbox();
}

// The tab travels by name: "lists" is turned back into its page by `footerPageNamed` when the
// scene is built again. The cleaning comes last because the footer is still asked for the tab.
void scene_main::onColorScheme() {
    const SceneParams params{{"scene", scenes().currentName()}, {"selectedTab", nameOf(footer_->getTabName())}};
    scenes().gotoScene("scene_splash", {.params = params, .fade = 50ms});
    clean();
}

}  // namespace tessavo
