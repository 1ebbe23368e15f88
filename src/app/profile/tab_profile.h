#pragma once

#include <optional>

#include "client/api_connection/options.h"
#include "platform/display/scroll_view.h"
#include "widgets/behaviours/loading_work.h"
#include "widgets/behaviours/tab.h"

namespace tessavo {

class card_searchUser;
class card_toptags;

// The user's own account: its picture and figures, the tags that it uses and those that work best for it. It looks the
// account up and keeps it in the save key `userProfile`.
class tab_profile : public Tab {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        std::optional<UserProfile> profile;  // The saved account.
    };

    explicit tab_profile(Options options);

    // Builds the content anew and fetches the account's top tags.
    void update();

private:
    [[nodiscard]] bool hasAccount() const { return !profile_.search.empty(); }

    void updateUI();
    // Each block goes under the one before.
    template <class Block>
    Block& stack(Block& block, double gap = 0);
    void addAccountCards();

    void goSearch(const std::string& text);
    void takeLookup(const std::string& name, const ApiReply<SearchResult>& reply);
    void get_toptags();
    void showTopTags(const std::vector<TopTag>& toptags);

    Size size_;
    UserProfile profile_;
    // False after a failed lookup, of which the tab shows just the name.
    bool isSavedAccount_ = true;
    LoadingWork loading_{lifetime()};

    Handle<ScrollView> view_;
    double stackBottom_ = 0;
    Handle<card_searchUser> field_;
    Handle<card_toptags> topTagsCard_;
    Handle<Node> requestButton_;
};

}  // namespace tessavo
