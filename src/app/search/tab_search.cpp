/*
 * Builds the search tab's content from the save record and keeps that record fresh from the
 * server. A full build stacks history, separator, site switch, separator and site body from top to
 * bottom, each placed by the bottom of the one before. Typing opens a suggestion list over
 * everything below the history, and a pick from either list goes to the same search callback.
 * Replies are written to the save record first, and then the Instagram column, if there is one, is
 * told to update.
 */
#include "app/search/tab_search.h"

#include "app/search/card_socialSwitch.h"
#include "app/search/site_bodies.h"
#include "base/utf8.h"
#include "client/api_connection/api_connection.h"
#include "client/records/saved.h"
#include "platform/device/device.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

// Also sets how high the suggestion list is, so that an open list leaves the history uncovered.
constexpr double kHistoryHeight = 195;

std::optional<std::string> ownAccount() {
    return QVG.saveFile["userProfile"]["search"].textual();
}

// Events are stored only along with promotions: a reply without promotions changes nothing, not
// even the count of tracked accounts.
void storePromotions(const PromotionsData& data) {
    if (!data.promotions) return;
    saved::setPromotions(*data.promotions);
    if (data.events) saved::setEvents(*data.events);
    QVG.saveFile.set("accountsTracked", data.promotions->size());
}

}  // namespace

// content_ takes its size from options_ in the header, so options_ must stay declared before it.
tab_search::tab_search(Options options)
    : Tab("tab_search", "viewSearchTab", {options.width, options.height}),
      options_(std::move(options)),
      username_(ownAccount()) {
    update();
    listen(device().systemEvent, [this](SystemEvent event) {
        if (event == SystemEvent::Resume) refresh();
    });
    refresh();
}

bool tab_search::isOutdated() const {
    return username_ != ownAccount();
}

void tab_search::show() {
    Tab::show();
    // Ended first, so that two calls of show() without a hide() between them leave a single
    // listener.
    following_.end();
    following_ = listen(QVG.QV_Event_keyboard, [this](const InputEvent& event) { onKeyboard(event); });
}

void tab_search::hide() {
    Tab::hide();
    following_.end();
}

void tab_search::update() {
    content_.cleanChildren();
    updateHistory();
    const Node& upperLine = addSeparator(content_, options_.width).setTop(history_->bottom());
    const Node& siteSwitch = content_.add<card_socialSwitch>().setTop(upperLine.bottom());
    Box body = background().bounds();
    body.top = addSeparator(content_, options_.width).setTop(siteSwitch.bottom()).bottom();
    buildBody(body);
}

void tab_search::buildBody(Box area) {
    switch (selectedSite()) {
        case SocialSite::TikTok: return addTikTokBody(content_, area);
        case SocialSite::Ai: return addAiBody(content_, area);
        case SocialSite::Instagram:
            column_ = content_.add<InstagramColumn>({.size = area.size(), .search = options_.search});
            column_->setPosition(area.center());
    }
}

void tab_search::updateHistory() {
    const auto searchAgain = [this](const std::string& text) {
        options_.search(text);
        QVG.analytics.logEvent("Recent Tag Clicked");
    };
    // updateHistory() may also run alone, when update() has not emptied the content, so the old
    // history has to go first.
    history_.clean();
    history_ = content_.add<overlay_history>({.history = getSortedHistory(selectedSite()),
                                              .callBack = searchAgain,
                                              .width = options_.width,
                                              .height = kHistoryHeight});
    history_->setTop(background().top());
}

void tab_search::onKeyboard(const InputEvent& event) {
    // Only editing moves the list: it stays open when the field is left or the text is searched.
    if (event.phase != InputPhase::Editing) return;
    // A text of one character or none closes the list: "a" shows nothing, "ab" opens it, and
    // further typing filters the same list.
    if (utf8::length(event.text) <= 1) return searchList_.clean();
    if (!searchList_) openSearchList();
    searchList_->filterContent(event.text);
}

void tab_search::openSearchList() {
    const auto pick = [this](const std::string& text) {
        options_.search(text);
        QVG.analytics.logEvent("clickSuggestedTag");
        searchList_.clean();
    };
    searchList_ = content_.add<overlay_searchList>({.width = options_.width,
                                                    .height = options_.height - kHistoryHeight - kSeparatorHeight,
                                                    .autocomplete = suggestions_,
                                                    .callBack = pick});
    searchList_->setBottom(background().bottom());
}

void tab_search::refresh(bool block) {
    getPromotions(block);
    getTrending();
}

void tab_search::getPromotions(bool block) {
    if (column_) column_->showRefreshing();
    // The column is updated after a reply without data as well, since it was told to show that it
    // is refreshing. On the other sites column_ was not filled by the build, hence the checks.
    const auto onFinish = [this](const ApiReply<PromotionsData>& reply) {
        if (reply.data) storePromotions(*reply.data);
        if (column_) column_->updateTracking();
    };
    QVG.API->get_promotions(lifetime(), {.activity_indicator = block, .onFinish = onFinish});
}

void tab_search::getTrending() {
    const auto onFinish = [this](const ApiReply<TrendingData>& reply) {
        if (reply.data && reply.data->today) saved::setTrending(*reply.data->today);
        if (column_) column_->updateTrending();
    };
    QVG.API->get_trending(lifetime(), {.onFinish = onFinish});
}

}  // namespace tessavo
