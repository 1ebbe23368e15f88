/*
 * Runs one search from the typed text to the open result. `getResults` asks the service of the
 * selected site, and the reply leads to `showhashtags`, which opens either the not-found notice or
 * the result frame. The owner hears of changes in history and tracking, and of the closing,
 * through the callbacks in `options_`.
 */
#include "app/main_scene/search_run.h"

#include "app/analysis/tag_figures.h"
#include "app/results/overlay_hashtags.h"
#include "app/search/card_socialSwitch.h"
#include "app/search/search_history.h"
#include "base/utf8.h"
#include "client/api_connection/api_connection.h"
#include "framework/QV_Utils/strings.h"
#include "widgets/popups/not_found.h"

namespace tessavo {
namespace {

// Only the first record decides. An account that exists but brought no tags gets a different text
// from one that doesn't exist.
const char* notFoundKey(const std::vector<SearchRecord>& searches) {
    if (searches.empty() || !searches.front().is_user) return "not_found_explain";
    return searches.front().exists ? "not_found_acttags_explain" : "not_found_account_explain";
}

// "#travel @mara" for the search "travel,@mara".
std::string withSigns(const std::string& search) {
    std::string text;
    for (const std::string& term : string_split(search, ",")) {
        // Empty terms leave no stray sign or space: "travel,,#sea" becomes "#travel #sea".
        if (term.empty()) continue;
        if (!text.empty()) text += ' ';
        text += term.starts_with('@') || term.starts_with('#') ? term : '#' + term;
    }
    return text;
}

}  // namespace

void SearchRun::getResults(const std::string& text) {
    QVG.analytics.logEvent("showSearchHashtag");
    // The text is captured by value, since the reply can come after the caller's string is gone.
    const auto onFinish = [this, text](const ApiReply<SearchResult>& reply) {
        loading_.complete();
        // A reply with an error opens nothing here. One with neither error nor data counts as an
        // empty result and ends in the not-found notice.
        if (!reply.error) showhashtags(text, reply.data.value_or(SearchResult{}), selectedSite());
    };
    const SearchOptions search{.hashtag = text, .onFinish = onFinish};
    const Lifetime work = loading_.begin();
    switch (selectedSite()) {
        case SocialSite::Instagram: QVG.API->tags(work, search); break;
        case SocialSite::TikTok: QVG.API->tiktoktags(work, search); break;
        case SocialSite::Ai: QVG.API->aitags(work, search); break;
    }
}

void SearchRun::showhashtags(const std::string& text, SearchResult result, SocialSite site) {
    // Leaving here keeps searches without a result out of the history.
    if (result.hashtags.empty()) return showNotFound(*this, notFoundKey(result.searches));
    addToHistory(text, site);
    options_.onHistoryChanged();

    std::string title = QVG.translate(text.starts_with('@') ? "live_tags_used_with_account" : "live_tags_used_with");
    // Records without any count are dropped for the sites other than Instagram. For the AI site
    // the title changes as well, so "travel" gives "AI generated similar tags to travel"; with
    // counts it keeps the title chosen above.
    if (site != SocialSite::Instagram && !hasAnyCount(result.searches)) {
        result.searches.clear();
        if (site == SocialSite::Ai) title = "AI generated similar tags to %s";
    }
    const auto onTracking = [this](const std::string& /*tag*/, bool didTrack) { options_.onTrackingChanged(didTrack); };
    // The earlier result goes first, so that no two frames lie on top of each other.
    resultFrame_.clean();
    resultFrame_ = open<overlay_hashtags>({.title = utf8::fillIn(title, {text}),
                                           .headline = withSigns(text),
                                           .hashes = std::move(result.hashtags),
                                           .searches = std::move(result.searches),
                                           .socialSite = site,
                                           .profileTrackingCallback = onTracking,
                                           .onClose = options_.onResultClosed});
    resultFrame_->show();
}

}  // namespace tessavo
