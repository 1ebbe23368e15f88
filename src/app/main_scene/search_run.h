#pragma once

#include "client/records/search.h"
#include "framework/ScreenObject.h"
#include "framework/social_site.h"
#include "widgets/behaviours/loading_work.h"

namespace tessavo {

class overlay_hashtags;

// Turns a search text into a result on the screen: it searches the selected site behind the loading screen, and then
// either notes the search in the history and opens the result frame, or says that nothing was found.
class SearchRun : public ScreenObject {
public:
    struct Options {
        Callback<> onHistoryChanged;
        Callback<bool> onTrackingChanged;  // True after a track, false after an untrack.
        Callback<> onResultClosed;
    };

    explicit SearchRun(Options options) : ScreenObject("SearchRun"), options_(std::move(options)) {}

    // Takes the terms joined with ",". A search that is still running gives way to this one.
    void getResults(const std::string& text);

private:
    void showhashtags(const std::string& text, SearchResult result, SocialSite site);

    Options options_;
    LoadingWork loading_{lifetime()};
    Handle<overlay_hashtags> resultFrame_;
};

}  // namespace tessavo
