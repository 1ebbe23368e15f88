/*
 * Draws the bar with the Instagram, AI and TikTok buttons and carries out a choice among them. The
 * chosen site is kept in the save record and not in the bar: a tap leads to choose(), which writes
 * the record, and showSelection() then colours the buttons by reading it back through
 * selectedSite().
 */
#include "app/search/card_socialSwitch.h"

#include "widgets/kit/QV_Text.h"

namespace tessavo {

// Reads the record at each call, so a choice counts as soon as it is written. A missing entry goes
// to siteNamed as an empty name.
SocialSite selectedSite() {
    return siteNamed(QVG.saveFile["socialSite"].text().value_or(""));
}

// An outlined word, which takes the accent colour while it is selected.
class card_socialSwitch::simpleButton : public Group {
public:
    struct Options {
        std::string text;
        Size size;
    };

    explicit simpleButton(const Options& options)
        : box_(add<Rect>({options.size.width, options.size.height, 10}).fill(setup.COLOR_PRIMARY)),
          label_(add<QV_Text>({.text = options.text, .font = FONT_TITLE, .fontSize = 30})) {}

    // The constructor gives the box no outline, so a new button needs one call of this, which
    // showSelection() makes.
    void select(bool isSelected) {
        box_.stroke(isSelected ? setup.COLOR_ACCENT : grey(0.4), 3);
        label_.setTextColor(isSelected ? setup.COLOR_ACCENT : setup.COLOR_TEXT);
    }

private:
    Shape& box_;
    QV_Text& label_;
};

card_socialSwitch::card_socialSwitch(Options options) : ScreenObject("card_socialSwitch"), options_(options) {
    auto& background = add<Rect>({options_.width, options_.height}).fill(setup.COLOR_PRIMARY).swallowInput();
    const double margin = QV_Defaults.standardizeSize(10);
    // Three buttons of 0.3 of the width take up 0.9 of the bar. The outer two are set by its
    // edges, and the AI button stays where it was added.
    addButton("Instagram", SocialSite::Instagram, ColorScheme::Instagram).setLeft(background.left() + margin);
    addButton("AI", SocialSite::Ai, ColorScheme::Ai);
    addButton("TikTok", SocialSite::TikTok, ColorScheme::TikTok).setRight(background.right() - margin);
    showSelection();
}

Node& card_socialSwitch::addButton(std::string label, SocialSite site, ColorScheme scheme) {
    auto& button = add<simpleButton>({std::move(label), {0.3 * options_.width, 0.8 * options_.height}});
    buttons_[site] = &button;
    return button.onTap([this, site, scheme] { choose(site, scheme); });
}

void card_socialSwitch::choose(SocialSite site, ColorScheme scheme) {
    // A tap on the selected site must not go on, or the colour scheme would be set again for
    // nothing.
    if (site == selectedSite()) return;
    QVG.saveFile.set("colorScheme", static_cast<int>(scheme));
    QVG.saveFile.set("socialSite", siteName(site));
    // Must follow the write of "socialSite", because it asks selectedSite() which button to mark.
    showSelection();
    // Both save keys are written by now, so a main scene that is built anew upon this finds the
    // new site.
    setup.setColorScheme(scheme);
}

void card_socialSwitch::showSelection() {
    for (const auto& [site, button] : buttons_) button->select(site == selectedSite());
}

}  // namespace tessavo
