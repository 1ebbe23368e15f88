#pragma once

#include "app/search/instagram_column.h"
#include "app/search/overlay_history.h"
#include "app/search/overlay_searchList.h"
#include "client/api_connection/reply_data.h"
#include "widgets/behaviours/tab.h"

namespace tessavo {

// The search tab: the recent searches, the site switch and the site's own body, and over the last two the suggestions
// while the user types. It also keeps the tracked and the trending tags of the save record fresh.
class tab_search : public Tab {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Callback<const std::string&> search;
    };

    explicit tab_search(Options options);

    // Only a shown tab follows the search bar.
    void show() override;
    void hide() override;

    // Builds the whole content again from the save record.
    void update();
    void updateHistory();

    // With `block`, the spinner shows until the tracked tags have come.
    void refresh(bool block = false);
    void getPromotions(bool block = false);
    void getTrending();

    // For the next list that opens; one that is open keeps what it has.
    void setSuggestions(std::shared_ptr<const Suggestions> suggestions) { suggestions_ = std::move(suggestions); }

    // Whether the user's own account is another one than when the tab was made.
    [[nodiscard]] bool isOutdated() const;

private:
    void buildBody(Box area);
    void onKeyboard(const InputEvent& event);
    void openSearchList();

    Options options_;
    std::optional<std::string> username_;
    std::shared_ptr<const Suggestions> suggestions_ = std::make_shared<Suggestions>();
    Container& content_ = add<Container>({options_.width, options_.height});
    Handle<overlay_history> history_;
    Handle<InstagramColumn> column_;
    Handle<overlay_searchList> searchList_;
    Lifetime following_;
};

}  // namespace tessavo
