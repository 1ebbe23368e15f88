/*
 * Opens the analysis page for a set of searches, going by way of the server when none of them has
 * a post count. The two private methods call each other: a search's reply comes back to the page
 * with the same `forceServer` it was sent with. Once that is true, the counts are not checked
 * again, which keeps a reply without counts from starting an endless round of requests.
 */
#include "app/analysis/tag_analysis_entry.h"

#include "app/analysis/overlay_tag_analysis.h"
#include "app/analysis/tag_figures.h"
#include "client/api_connection/api_connection.h"

namespace tessavo {

bool isForceServer(const std::vector<SearchRecord>& searches) {
    return !searches.empty() && !hasAnyCount(searches);
}

TagAnalysisEntry::TagAnalysisEntry(const Lifetime& owner, std::vector<SearchRecord> searches, SocialSite site)
    : owner_(owner), searches_(std::move(searches)), site_(site), loading_(owner) {}

void TagAnalysisEntry::showTagAnalysis(const std::vector<SearchRecord>& searches, bool forceServer) {
    if (searches.empty()) return;
    if (!forceServer && isForceServer(searches)) return getTags(searchText(searches), true);
    page_.clean();
    auto& page = openOnTop<overlay_tag_analysis>(owner_, {.metrics = searches, .socialSite = site_});
    page.show();
    page_ = page;
}

void TagAnalysisEntry::getTags(const std::string& text, bool forceServer) {
    const auto onFinish = [this, forceServer](const ApiReply<SearchResult>& reply) {
        loading_.complete();
        // A reply without data ends the loading and opens nothing.
        if (reply.data) showTagAnalysis(reply.data->searches, forceServer);
    };
    QVG.API->tags(loading_.begin(), {.hashtag = text, .forceServer = forceServer, .onFinish = onFinish});
}

}  // namespace tessavo
