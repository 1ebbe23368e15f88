#pragma once

#include "app/main_scene/card_searchBar.h"

namespace tessavo {

// The bar across the top of the main scene. It turns what is typed into a search, and brings the search tab up while
// the user types.
class card_header : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 90 + QV_Defaults.topInset;
        Callback<const std::string&> search;  // Gets the terms, joined with ",".
        Callback<> showHelp;
    };

    explicit card_header(Options options);

    void hide() { clean(); }
    void setOnShare(Callback<> action) { searchBar_->setOnShare(std::move(action)); }
    // The latest announcement of the footer.
    [[nodiscard]] const FooterEvent& tab() const { return tab_; }

private:
    void goSearch(const std::string& input);
    void refuse(const std::string& problem);

    Options options_;
    Handle<card_searchBar> searchBar_;
    FooterEvent tab_;
};

}  // namespace tessavo
