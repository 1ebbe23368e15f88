#pragma once

#include <string_view>

#include "client/records/search.h"
#include "client/scrapy/ranking.h"

// What the sites' pages say: plain functions of the page. Each answers nothing for a page that it cannot use.
namespace tessavo::scrapy {

// What reading a tag's page needs besides the page.
struct TagReading {
    std::string tag;
    RestrictedTags restricted;
    // Seconds since 1970.
    std::int64_t now = 0;

    // Makes a restricted tag look like one that does not exist.
    void hideIfRestricted(SearchRecord& record) const;
};

// Who an account is, beyond what a search shows of it.
struct AccountIdentity {
    // The account's name, three times over.
    std::string username;
    std::string id;
    std::string nice_name;
    std::string ig_id;
    std::string full_name;
    bool is_private = false;
    bool followers_hidden = false;
};

struct Account {
    SearchRecord record;
    AccountIdentity identity;
    // The site knows the name but withholds the profile.
    bool ageRestricted = false;
};

// One result of the site's search for accounts. Of its record, the picture, the mark and the followers are known.
struct AccountHit : Account {
    std::optional<std::int64_t> position;
    // Spelt as the site spells it.
    bool has_ananymous_profile_picture = false;
};

namespace ig {

SearchRecord unknownTag(const std::string& tag);
Account unknownAccount(const std::string& name);

// Takes the JSON or the HTML form of the page.
std::optional<SearchRecord> readTagPage(std::string_view page, const TagReading& reading);
std::optional<Account> readAccountPage(std::string_view page, const std::string& name, std::int64_t now);
// Empty when the page holds no hits or is of no use.
std::vector<AccountHit> readAccountHits(std::string_view page);

}  // namespace ig

namespace tt {

// The state that a page embeds.
struct PageState {
    // Keeps `state` alive.
    JsonValue document;
    // Not an object when the page has none.
    JsonView state;
    // Set when the page embeds an object of a form that we don't know.
    std::optional<std::string> failure;
};

SearchRecord unknownTag(const std::string& tag);

PageState parse_tiktok_html(std::string_view page, const ServerSettings& settings = {});
std::optional<SearchRecord> readTagPage(std::string_view page, const TagReading& reading,
                                        const ServerSettings& settings = {});

}  // namespace tt

// The text after the first `start`, up to the next `end`.
std::optional<std::string_view> textBetween(std::string_view text, std::string_view start, std::string_view end);

}  // namespace tessavo::scrapy
