/*
 * Answers tag searches, from the readers on the device where it can and from the server otherwise.
 * The Instagram and TikTok searches share search(), which falls back to get_tags() when the
 * readers give no result, while the AI search goes there directly. Either way the outcome passes
 * through one closing step that ends the request before the caller hears of it.
 */
#include "client/api_connection/api_connection.h"
#include "client/api_connection/cancel_link.h"
#include "client/records/saved.h"
#include "platform/device/log.h"

namespace tessavo {

using scrapy::Site;

Lifetime api_connection::tags(const Lifetime& owner, const SearchOptions& options) {
    return search(owner, options, Site::Instagram);
}

Lifetime api_connection::tiktoktags(const Lifetime& owner, const SearchOptions& options) {
    return search(owner, options, Site::TikTok);
}

Lifetime api_connection::aitags(const Lifetime& owner, const SearchOptions& options) {
    return get_tags(owner, options, TagSource::Ai);
}

const scrapy::CacheEntry* api_connection::getCache(std::string_view tag) const {
    return searcher_.getCache(Site::Instagram, tag);
}

Lifetime api_connection::search(const Lifetime& owner, const SearchOptions& options, Site site) {
    const TagSource source = site == Site::Instagram ? TagSource::Instagram : TagSource::TikTok;
    // This path hands the caller's options on unchanged, so the step below that caches the
    // server's reply is not part of it.
    if (options.forceServer || saved::settings().block_local) {
        logLine("WARNING: Force to server");
        return get_tags(owner, options, source);
    }

    Lifetime request = owner.child();
    request.endWith(lifetime());
    // Reads that are still under way when the server has answered go on, and fill the cache.
    const Lifetime reads = lifetime().child();
    // Cancelling the request ends the reads too. A finished search cuts the link first, which is
    // why the reads hang on the connection and not on the request.
    const CancelLink readsLink(request, reads);
    const auto finish = [request, readsLink, onFinish = options.onFinish](const ApiReply<SearchResult>& reply) {
        readsLink.cut();
        request.end();
        onFinish(reply);
    };

    SearchOptions fallback = options;
    fallback.onFinish = [this, site, finish](const ApiReply<SearchResult>& reply) {
        // An error reply carries no data and leaves the cache as it is.
        if (reply.data) searcher_.addToCache(site, *reply.data);
        finish(reply);
    };
    const auto onResult = [=, this](const std::optional<SearchResult>& result) {
        // Only an absent result leads to the server; an empty list of searches is an answer and
        // goes to the caller.
        if (!result) {
            logLine("WARNING: Failover to server");
            get_tags(request, fallback, source);
            return;
        }
        if (site == Site::Instagram && !result->searches.empty()) {
            // Runs on the connection's lifetime, because finish() ends the request right after.
            search_stats(lifetime(), {.searches = result->searches, .update_username = fallback.update_username});
        }
        finish({.data = result});
    };
    reads.endWith(searcher_.getTags(reads, options.hashtag, onResult, site));
    return request;
}

}  // namespace tessavo
