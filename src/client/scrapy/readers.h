#pragma once

#include "base/lifetime.h"
#include "client/api_reply.h"
#include "client/scrapy/pages.h"

// The requests to the sites. Each reader calls back exactly once, when its reply has come, unless `owner` or the
// lifetime that it answers has ended.
namespace tessavo::scrapy {

// What a reader has made of a tag or an account. It holds neither a record nor an error when the reply was of no use.
struct ReaderAnswer {
    std::optional<SearchRecord> record;
    std::optional<AccountIdentity> identity;
    std::optional<ApiError> error;
};

using OnAnswer = Callback<const ReaderAnswer&>;

struct AccountSearchAnswer {
    // Empty when the reply was of no use.
    std::vector<AccountHit> hits;
    std::optional<ApiError> error;
};

namespace ig {
// Asks the site's query endpoint and, when that is of no use, the tag's page.
Lifetime hashtags(const Lifetime& owner, const std::string& tag, OnAnswer onAnswer, RestrictedTags restricted = {});
Lifetime account(const Lifetime& owner, const std::string& name, OnAnswer onAnswer);
Lifetime accountSearch(const Lifetime& owner, const std::string& name, Callback<const AccountSearchAnswer&> onAnswer);
}  // namespace ig

namespace tt {
Lifetime hashtags(const Lifetime& owner, const std::string& tag, OnAnswer onAnswer, RestrictedTags restricted = {});
// Only the server can read these, so this answers nothing, before it returns.
Lifetime account(const Lifetime& owner, const std::string& name, OnAnswer onAnswer);
}  // namespace tt

}  // namespace tessavo::scrapy
