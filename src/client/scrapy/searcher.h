#pragma once

#include <array>
#include <map>

#include "client/scrapy/readers.h"

namespace tessavo::scrapy {

enum class Site { Instagram, TikTok };

// The terms between the commas, without any white space; none is empty.
std::vector<std::string> splitSearchTerms(std::string_view text);

struct CacheEntry {
    SearchRecord record;
    std::optional<AccountIdentity> identity;
    // When it was stored, in seconds since 1970.
    std::int64_t timestamp = 0;
};

// Runs searches on the device, and spares each site a second read of a term within ten minutes.
class Searcher {
public:
    using OnResult = Callback<const std::optional<SearchResult>&>;

    // Reads all terms at once and calls back once: with the result, or with nothing at the first term that fails. That
    // happens inside this call when no reply is needed for it. After a failure the other reads go on for the cache's
    // sake; the lifetime that this answers ends with the last of them.
    Lifetime getTags(const Lifetime& owner, std::string_view text, OnResult onResult, Site site = Site::Instagram);

    // Keeps the records of the server's answer to a search.
    void addToCache(Site site, const SearchResult& result);

    // The entry whatever its age, or null.
    [[nodiscard]] const CacheEntry* getCache(Site site, std::string_view tag) const;

private:
    class Search;
    using Cache = std::map<std::string, CacheEntry>;

    [[nodiscard]] const CacheEntry* freshEntry(Site site, const std::string& key, std::int64_t now) const;
    void store(Site site, const std::string& key, const SearchRecord& record, std::optional<AccountIdentity> identity);

    std::array<Cache, 2> caches_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo::scrapy
