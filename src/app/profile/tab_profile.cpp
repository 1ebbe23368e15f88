/*
 * Shows an account's profile and looks up another on request. update rebuilds the page and, where
 * there is an account, asks for its top tags; goSearch fetches a name, lets takeLookup put the
 * outcome into profile_ and runs update again. The blocks are stacked downwards through
 * stackBottom_, which updateUI resets. Replies with top tags are matched by name, since the shown
 * and the saved account may both have changed in the meantime.
 */
#include "app/profile/tab_profile.h"

#include "app/profile/card_hashtags.h"
#include "app/profile/card_searchUser.h"
#include "app/profile/card_toptags.h"
#include "app/profile/feature_request.h"
#include "app/profile/metrics_bar.h"
#include "app/profile/profile_blocks.h"
#include "base/utf8.h"
#include "client/api_connection/api_connection.h"
#include "client/api_connection/reply_effects.h"
#include "client/parse_utils.h"
#include "client/records/saved.h"
#include "platform/device/log.h"
#include "widgets/popups/not_found.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr double kEndMargin = 22;

// Gives "@name" for both "name" and "@name", so it may be applied to a term that already has the
// sign.
std::string accountTerm(const std::string& name) {
    return name.starts_with('@') ? name : "@" + name;
}

}  // namespace

tab_profile::tab_profile(Options options)
    : Tab("tab_profile", "viewProfileTab", {options.width, options.height}),
      size_{options.width, options.height},
      profile_(std::move(options.profile).value_or(UserProfile())) {
    update();
}

void tab_profile::update() {
    updateUI();
    // Comes after updateUI, which makes the card that the reply will fill.
    if (hasAccount()) get_toptags();
}

template <class Block>
Block& tab_profile::stack(Block& block, double gap) {
    // The block's bottom becomes the start for the next one: from 0, a block 104 high with a gap
    // of 22 ends at 126.
    stackBottom_ = block.setX(size_.width / 2).setTop(stackBottom_ + gap).bottom();
    return block;
}

void tab_profile::updateUI() {
    logLine("clean content");
    // The whole page is thrown away and built anew, so field_ and requestButton_ are set afresh on
    // each call, and topTagsCard_ whenever there is an account.
    view_.clean();
    view_ = add<ScrollView>({.width = size_.width, .height = size_.height, .paddingAfter = kEndMargin});
    stackBottom_ = 0;
    Group& content = view_->content();

    stack(addAccountPicture(content, profile_), kEndMargin);
    const auto onSearch = [this](const std::string& text) { goSearch(text); };
    field_ = stack(content.add<card_searchUser>({.width = size_.width, .goSearch = onSearch}));
    stack(content.add<MetricsBar>({size_.width, profile_.metrics}));
    if (hasAccount()) {
        field_->setText(accountTerm(profile_.search));
        addAccountCards();
    } else {
        stack(createFirstTimeUserHelp(content, size_.width, [this] { field_->setFocus(); }));
    }
    requestButton_ =
        stack(addFeatureRequestButton(content, 0.6 * size_.width, [this] { openFeatureRequest(*this); }), 60);
}

void tab_profile::addAccountCards() {
    Group& content = view_->content();
    const double width = size_.width - 30;
    const char* subtitle = profile_.tags.empty() ? "not_found_acttags_explain" : "top_hashtags_used_by_this_account";
    stack(content.add<card_hashtags>({.width = width,
                                      .title = QVG.translate("hashtags"),
                                      .subtitle = QVG.translate(subtitle),
                                      .tags = profile_.tags}));
    stack(addSeparator(content, size_.width));

    // The scroll view's length follows the button, which is its last block.
    const auto resize = [this](double change) { requestButton_->setY(requestButton_->y() + change); };
    // The flag keeps an account that is merely shown from pruning the saved account's selections.
    // requestButton_ is set after this card, which is fine because resize reads it only when an
    // update calls it.
    topTagsCard_ = stack(content.add<card_toptags>(
        {.width = width, .profile = profile_, .isSavedAccount = isSavedAccount_, .resize = resize}));
}

void tab_profile::goSearch(const std::string& text) {
    QVG.analytics.logEvent("Tab Profile: add Username");
    const std::string trimmed = string_trim(text);
    if (trimmed.empty()) return;
    // "@" alone leaves no name, and is looked up all the same.
    const std::string name = parseUserIDorURL(trimmed);
    // Shows the name as it was understood while the lookup runs; update then builds a new field.
    field_->setText(utf8::upper(name));
    const auto onFinish = [this, name](const ApiReply<SearchResult>& reply) {
        loading_.complete();
        takeLookup(name, reply);
        update();
    };
    QVG.API->tags(loading_.begin(),
                  {.hashtag = accountTerm(name), .is_user = true, .update_username = true, .onFinish = onFinish});
}

void tab_profile::takeLookup(const std::string& name, const ApiReply<SearchResult>& reply) {
    if (reply.error) {
        logLine("ERROR: Error in api");
        // Keeps just the name that was searched, so the page shows that account without figures.
        // The save record is left alone, and the flag says that this profile is not the saved one.
        profile_ = {{.search = name}};
        isSavedAccount_ = false;
        return;
    }
    const bool hasRecord = reply.data && !reply.data->searches.empty();
    if (hasRecord) {
        profile_ = {reply.data->searches.front()};
        isSavedAccount_ = true;
        saved::setUserProfile(profile_);
    }
    // Covers two cases: no record came back, and profile_ is still the previous one, or the record
    // says that the account does not exist.
    if (!hasRecord || !profile_.exists) showNotFound(*this, "not_found_account_explain");
}

void tab_profile::get_toptags() {
    // The reply reaches the save record also when the tab has gone, but never another account's record.
    const auto onFinish = [tab = Handle(*this), name = profile_.search](const ApiReply<TopTagsData>& reply) {
        // Read when the reply arrives, not when the request is made, because another account may
        // have been saved in between.
        auto stored = saved::userProfile();
        const bool isStored = stored && stored->search == name;
        // The handle is tested first, as the tab may be gone by now.
        const bool isShown = tab && tab->profile_.search == name;
        // An error about an account that is neither saved nor shown any more is dropped.
        if (reply.error && (isStored || isShown)) reportError(*reply.error);
        if (!reply.data || !reply.data->toptags) return;
        if (isStored) {
            stored->toptags = *reply.data->toptags;
            saved::setUserProfile(*stored);
        }
        if (isShown) tab->showTopTags(*reply.data->toptags);
    };
    // Tied to the API object's lifetime, so that leaving the tab does not end the request.
    QVG.API->get_toptags(
        QVG.API->lifetime(),
        {.scrape_id = accountTerm(profile_.search), .activity_indicator = false, .onFinish = onFinish});
}

void tab_profile::showTopTags(const std::vector<TopTag>& toptags) {
    profile_.toptags = toptags;
    // The card's update moves the request button through resize, so the scroll length can only be
    // settled after it.
    topTagsCard_->update(profile_);
    // Brings the view back when the content has become shorter than what was scrolled to.
    view_->setScrollLength({});
}

}  // namespace tessavo
