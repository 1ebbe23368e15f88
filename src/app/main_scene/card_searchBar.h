#pragma once

#include "widgets/behaviours/search_field.h"

namespace tessavo {

// The app's main input: the search field with its icon and, while it is closed, the logo or a share button.
class card_searchBar : public SearchField {
public:
    struct Options {
        std::string placeholder = QVG.translate("search");
        Callback<const std::string&> goSearch;
        Callback<const InputEvent&> onKeyboard;
        double width = QV_Defaults.ScreenWidth;
        double height = 60;
    };

    explicit card_searchBar(const Options& options);

    // The share button shows for as long as there is an action.
    void setOnShare(Callback<> action);

private:
    void buildLogo();
    void buildShareButton();

    void onOpened() override;
    void onClosed() override { logo_.setVisible(true); }
    void onExpand() override { QVG.analytics.logEvent("typeSearchBar"); }
    void onTapWithoutButton() override { share_(); }

    Group& logo_ = fixedLayer().add<Group>();
    Group& shareButton_ = fixedLayer().add<Group>();
    Callback<> share_;
};

}  // namespace tessavo
