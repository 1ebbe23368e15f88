/*
 * Passes what is typed through `parseSearch` and on to the owner's `search`, or shows an alert if
 * the text is refused. The header doesn't switch tabs itself: it sends the footer a request and
 * keeps the footer's latest announcement for others to read.
 */
#include "app/main_scene/card_header.h"

#include "client/parse_utils.h"
#include "widgets/popups/QV_Alert.h"

namespace tessavo {
namespace {

constexpr double kBarMargin = 10;

void askForSearchTab() {
    QVG.QV_Event_footer.dispatch({.phase = FooterEvent::Phase::Set, .page = FooterPage::Search});
}

}  // namespace

card_header::card_header(Options options) : ScreenObject("card_header"), options_(std::move(options)) {
    auto& background = add<Rect>({options_.width, options_.height}).fill(setup.COLOR_PRIMARY).swallowInput();
    searchBar_ = add<card_searchBar>({.goSearch = [this](const std::string& input) { goSearch(input); },
                                      .onKeyboard = askForSearchTab,
                                      .width = options_.width});
    searchBar_->setX(kBarMargin).setBottom(background.bottom() - kBarMargin);
    // Requests travel as the same event, this header's own among them, so the phase is checked to
    // keep them out of `tab_`.
    listen(QVG.QV_Event_footer, [this](const FooterEvent& event) {
        if (event.phase == FooterEvent::Phase::Selected) tab_ = event;
    });
}

// Text that parses to nothing without an error starts no search and shows no alert. The attempt is
// logged in each case, as "search:instagram" if that is the stored site.
void card_header::goSearch(const std::string& input) {
    const ParsedSearch parsed = parseSearch(input);
    if (parsed.error) {
        refuse(*parsed.error);
    } else if (!parsed.value.empty()) {
        // The bar takes over the parsed text, so the user sees the terms that are really searched
        // for.
        searchBar_->setText(parsed.value);
        options_.search(parsed.value);
    }
    const auto site = QVG.saveFile["socialSite"].text();
    QVG.analytics.logEvent(site ? "search:" + *site : "search");
}

void card_header::refuse(const std::string& problem) {
    open<QV_Alert>({.title = QVG.translate("attention"),
                    .message = problem,
                    .buttons = {"Help", QVG.translate("ok")},
                    .onClose = [this](AlertResult result) {
                        if (result.clicked(1)) options_.showHelp();
                    }});
}

}  // namespace tessavo
