#pragma once

#include "client/records/search.h"
#include "framework/social_site.h"
#include "platform/display/node.h"
#include "widgets/behaviours/loading_work.h"

namespace tessavo {

// Whether there are records and none of them has a post count, so that only the server can help.
bool isForceServer(const std::vector<SearchRecord>& searches);

// The way from a tag panel to the analysis page. The page needs post counts, which a search that was read on the device
// may lack; then the server is asked first, once. The search and the page end with `owner`.
class TagAnalysisEntry {
public:
    // `searches` are the panel's own; a curated list has none.
    TagAnalysisEntry(const Lifetime& owner, std::vector<SearchRecord> searches, SocialSite site);

    // Analyses the panel's own searches.
    void showTagAnalysis() { showTagAnalysis(searches_, false); }
    // Searches for a tag, given without "#", and analyses it.
    void getTags(const std::string& text) { getTags(text, isForceServer(searches_)); }

private:
    // `forceServer` says that the records have come from the server.
    void showTagAnalysis(const std::vector<SearchRecord>& searches, bool forceServer);
    void getTags(const std::string& text, bool forceServer);

    Lifetime owner_;
    std::vector<SearchRecord> searches_;
    SocialSite site_;
    LoadingWork loading_;
    Handle<Node> page_;
};

}  // namespace tessavo
