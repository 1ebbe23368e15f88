#include "app/main_scene/card_searchBar.h"

namespace tessavo {
namespace {

constexpr double kIconSize = 40;
// The bar stands 10 in from the screen's edge and the icon slides 50 to the left with the field: 40 in from the bar's
// edge, the icon stays on the screen.
constexpr double kIconInset = 40;
constexpr double kLogoWidth = 200;
constexpr double kLogoMargin = 15;
// The label begins this far into the bar, and ends where the logo begins.
constexpr double kLabelStartShare = 0.15;

}  // namespace

card_searchBar::card_searchBar(const Options& options)
    : SearchField("card_searchBar", {.width = options.width,
                                     .height = options.height,
                                     .placeholder = options.placeholder,
                                     .labelWidth = (1 - kLabelStartShare) * options.width - kLogoWidth - kLogoMargin,
                                     .buttonText = QVG.translate("search"),
                                     .goSearch = options.goSearch,
                                     .onKeyboard = options.onKeyboard}) {
    auto& icon = slidingLayer().add<Image>({setup.icon_pack + "Search.png", kIconSize, kIconSize});
    icon.tint(setup.COLOR_SUBTEXT).setLeft(background().left() + kIconInset);
    buildLogo();
    buildShareButton();
}

void card_searchBar::buildLogo() {
    const Node& panel = logo_.add<Rect>({kLogoWidth, background().height()}).fill(setup.COLOR_PRIMARY);
    auto& mark = logo_.add<Image>({setup.icon_pack + "logo_color_mini.png", 60, 60});
    auto& name = logo_.add<Image>({setup.icon_pack + "logo_text_white.png", 130, 60});
    mark.setLeft(panel.x() - (mark.width() + name.width()) / 2);
    name.setLeft(mark.right());
    logo_.setRight(background().right() - kLogoMargin);
}

void card_searchBar::buildShareButton() {
    auto& panel = shareButton_.add<Rect>({kLogoWidth, background().height()}).fill(setup.COLOR_PRIMARY);
    auto& icon = shareButton_.add<Image>({setup.icon_pack + "Share.png", kIconSize, kIconSize});
    icon.tint(setup.COLOR_SUBTEXT).setRight(panel.right() - kLogoMargin);
    shareButton_.setRight(logo_.right()).setVisible(false);
}

void card_searchBar::setOnShare(Callback<> action) {
    share_ = std::move(action);
    shareButton_.setVisible(static_cast<bool>(share_));
}

void card_searchBar::onOpened() {
    logo_.setVisible(false);
    QVG.analytics.logEvent("touchSearchBar");
}

}  // namespace tessavo
