#pragma once

#include "framework/ScreenObject.h"
#include "platform/display/scenes.h"

namespace tessavo {

class SearchRun;
class Suggestions;
class Tab;
class tab_lists;
class tab_menu;
class tab_profile;
class tab_search;
class card_footer;

// The app's one main scene: the header, the footer and between them one of four tabs. The parameter "selectedTab"
// names the tab to begin on. A new colour scheme ends the scene, which comes back on the same tab.
class scene_main : public ScreenObject {
public:
    explicit scene_main(const SceneParams& params);

private:
    void loadAutocompleteList();
    void addSearchRun();
    void addBars();
    void showHelp();
    void onEventPush(const PushEvent& event);
    void onColorScheme();

    void footerCallback(FooterPage page);
    void addSearch();
    // Puts a new tab between the bars, in place of the one in `slot`.
    template <class Page>
    Page& replaceTab(Handle<Page>& slot, typename Page::Options options = {});
    void showTab(Tab& tab);

    Group& back_ = add<Group>();
    Group& middle_ = add<Group>();
    Group& front_ = add<Group>();
    Box tabArea_;
    std::shared_ptr<const Suggestions> suggestions_;
    Handle<SearchRun> searchRun_;
    Handle<card_footer> footer_;
    Handle<tab_search> searchTab_;
    Handle<tab_lists> listsTab_;
    Handle<tab_profile> profileTab_;
    Handle<tab_menu> menuTab_;
    Handle<Tab> currentTab_;
    Handle<Node> helpPage_;
};

}  // namespace tessavo
