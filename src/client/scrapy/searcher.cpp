/*
 * Splits a typed search into terms, answers them from the cache or a site's reader, and joins the
 * answers into one result. getTags makes one Search that the reply callbacks share; it counts the
 * terms still awaited and reports when the last is in, or at a failure. Records that were read go
 * into the cache before they go to the Search, and addToCache feeds the same cache from the
 * server's results. Each site has its own cache, keyed by the term, where the leading "@" keeps
 * accounts apart from tags.
 */
#include "client/scrapy/searcher.h"

#include "base/utf8.h"
#include "client/records/reading.h"
#include "client/records/saved.h"
#include "framework/QV_Utils/strings.h"
#include "framework/QV_Utils/tables.h"
#include "platform/loop/loop.h"

namespace tessavo::scrapy {
namespace {

constexpr std::int64_t kFreshSeconds = 600;

struct Term {
    // key has to be declared before the other members, because their initialisers read it. Typing
    // @Bob gives the key @bob, the search bob and isAccount true.
    explicit Term(std::string_view typed) : key(utf8::lower(typed)), search(key), isAccount(key.starts_with('@')) {
        if (isAccount) std::erase(search, '@');
    }

    // In the cache.
    std::string key;
    std::string search;
    bool isAccount;
};

void read(const Lifetime& owner, Site site, const Term& term, const RestrictedTags& restricted, OnAnswer onAnswer) {
    if (term.isAccount) {
        (site == Site::Instagram ? ig::account : tt::account)(owner, term.search, std::move(onAnswer));
    } else {
        (site == Site::Instagram ? ig::hashtags : tt::hashtags)(owner, term.search, std::move(onAnswer), restricted);
    }
}

}  // namespace

// Gathers the answers of one search's terms.
class Searcher::Search {
public:
    Search(Lifetime lifetime, std::size_t terms, OnResult onResult)
        : lifetime_(std::move(lifetime)), records_(terms), awaited_(terms), onResult_(std::move(onResult)) {}

    void answer(std::size_t position, const Term& term, const SearchRecord& found) {
        // An answer goes to the slot of its term, so the records keep the typed order whatever
        // order the replies come in, while the tag lists are merged as they arrive.
        SearchRecord& record = records_[position] = found;
        // A cached record from the server may bear an account's name with its "@", so the term's
        // own spelling replaces it.
        record.search = term.search;
        record.is_user = term.isAccount;
        // Of a server's record, only the members that we know go into a result of the device.
        record.json = {};
        listsByArrival_.push_back(record.tags);
        if (termDone()) finish();
    }

    void fail() {
        // A failed term counts as done too; otherwise the count would never reach zero and end the
        // lifetime.
        termDone();
        std::exchange(onResult_, {})(std::nullopt);
    }

    void finish() {
        lifetime_.end();
        if (onResult_) onResult_(SearchResult{std::move(records_), mergeAll(listsByArrival_, kMostTags, true)});
    }

private:
    // Tells whether that was the last one.
    bool termDone() {
        if (--awaited_ == 0) lifetime_.end();
        return awaited_ == 0;
    }

    Lifetime lifetime_;
    std::vector<SearchRecord> records_;
    std::vector<std::vector<std::string>> listsByArrival_;
    std::size_t awaited_;
    // Unset once the search has failed.
    OnResult onResult_;
};

std::vector<std::string> splitSearchTerms(std::string_view text) {
    std::vector<std::string> terms;
    for (const std::string& piece : string_split(text, ",")) {
        std::u32string characters = utf8::decode(piece);
        // White space goes from inside a term too: "red cat,,Dog" gives redcat and Dog.
        std::erase_if(characters, utf8::isSpace);
        if (!characters.empty()) terms.push_back(utf8::encode(characters));
    }
    return terms;
}

Lifetime Searcher::getTags(const Lifetime& owner, std::string_view text, OnResult onResult, Site site) {
    Lifetime lifetime = owner.child();
    // The reply callbacks hold this, so the reads must end with the searcher as well as with the
    // owner.
    lifetime.endWith(lifetime_);
    const std::vector<std::string> terms = splitSearchTerms(text);
    const auto search = std::make_shared<Search>(lifetime, terms.size(), std::move(onResult));
    // Without terms, no answer would come to finish the search.
    if (terms.empty() && lifetime.alive()) search->finish();

    const RestrictedTags restricted = saved::settings().droid_restricted;
    const std::int64_t now = loop().epochSeconds();
    // A callback that runs inside this loop may end the lifetime, so it is checked before each
    // further term.
    for (std::size_t position = 0; position < terms.size() && lifetime.alive(); ++position) {
        const Term term(terms[position]);
        if (const CacheEntry* entry = freshEntry(site, term.key, now)) {
            search->answer(position, term, entry->record);
            continue;
        }
        read(lifetime, site, term, restricted, [this, site, search, position, term](const ReaderAnswer& answer) {
            if (!answer.record) return search->fail();
            // The entry is known by the term, whatever name the site spells the account with.
            SearchRecord record = *answer.record;
            record.search = term.search;
            record.is_user = term.isAccount;
            // Stored before it is passed on, so a caller can already find the entry in the cache
            // when the result arrives.
            store(site, term.key, record, answer.identity);
            search->answer(position, term, record);
        });
    }
    return lifetime;
}

void Searcher::addToCache(Site site, const SearchResult& result) {
    for (SearchRecord record : result.searches) {
        // Without its "@", an account's name is the key of the tag of that name.
        if (record.search.empty() || (record.is_user && !record.search.starts_with('@'))) continue;
        if (record.json["hashtags"].isArray()) record.tags = readTexts(record.json["hashtags"]);
        store(site, record.search, record, std::nullopt);
    }
}

const CacheEntry* Searcher::getCache(Site site, std::string_view tag) const {
    const Cache& cache = caches_.at(static_cast<std::size_t>(site));
    const auto entry = cache.find(utf8::lower(tag));
    // A map keeps its entries in place, so the pointer outlasts later insertions, but a store
    // under the same key changes what it shows.
    return entry == cache.end() ? nullptr : &entry->second;
}

const CacheEntry* Searcher::freshEntry(Site site, const std::string& key, std::int64_t now) const {
    const CacheEntry* entry = getCache(site, key);
    // An entry aged 599 seconds is still fresh, one aged 600 is not.
    return entry && now - entry->timestamp < kFreshSeconds ? entry : nullptr;
}

void Searcher::store(Site site, const std::string& key, const SearchRecord& record,
                     std::optional<AccountIdentity> identity) {
    const std::int64_t now = loop().epochSeconds();
    // A fresh entry is kept as it is, so a server's record can't wipe the identity that a read has
    // stored, and repeats do not extend its ten minutes.
    if (freshEntry(site, key, now)) return;
    caches_.at(static_cast<std::size_t>(site))[key] = {record, std::move(identity), now};
}

}  // namespace tessavo::scrapy
