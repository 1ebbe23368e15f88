#pragma once

#include <map>

#include "widgets/kit/QV_Label.h"

namespace tessavo {

// The name by which a page travels among a scene's parameters. A name that is no page's stands for the search tab.
std::string nameOf(FooterPage page);
FooterPage footerPageNamed(std::string_view name);

// The tab bar across the bottom of the main scene. It announces each new selection as `QV_Event_footer`, and follows
// the requests that others send the same way.
class card_footer : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 84 + QV_Defaults.bottomInset;
        FooterPage page = FooterPage::Search;  // What `getTabName` answers before the first selection.
        Callback<const FooterEvent&> callBack;
    };

    explicit card_footer(Options options);

    void hide() { clean(); }
    // Choosing the selected tab does nothing.
    void setTab(FooterPage page);
    void setDefault(FooterPage page = FooterPage::Search) { setTab(page); }
    [[nodiscard]] FooterPage getTabName() const { return selected_.value_or(options_.page); }

private:
    struct Button {
        std::string title;
        Shape& icon;
        QV_Label& label;
    };

    void addButton(FooterPage page, std::string_view labelKey, const std::string& icon, std::string title);
    void paintButtons();

    Options options_;
    std::map<FooterPage, Button> buttons_;
    std::optional<FooterPage> selected_;
};

}  // namespace tessavo
