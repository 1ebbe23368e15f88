#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "sample/exchange.h"

// The back end's records about tags and accounts, in their wire form. Names are in lower case, without "#" or "@".
namespace tessavo::sample {

enum class Site { Instagram, TikTok };

Json tagRecord(const std::string& tag, Site site, const Context& context);
Json accountRecord(const std::string& name, const Context& context);

// The records of a search's terms, with their merged tags.
Json searchResult(Json records);

// A tag's history over the day, week, month, quarter and year up to `now`.
Json graphSet(const std::string& tag, Seconds now);

// `id` is the tag as the user wrote it.
Json trackedTag(const std::string& id, Seconds trackedSince, const Context& context);

// The tags in which an account's posts have good odds, the best first; none for an account that does not exist.
Json topTags(const std::string& name, Seconds now);

}  // namespace tessavo::sample
