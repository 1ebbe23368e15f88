#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sample/world/dice.h"

// What is known about a tag. Tags are in lower case and without "#".
namespace tessavo::sample {

// The names that lead to the unhappy paths; docs/sample-data.md lists them.
inline constexpr std::string_view kUnknownTag = "nosuchtag";
inline constexpr std::string_view kRestrictedTag = "restrictedtag";
inline constexpr std::string_view kBannedTag = "bannedtag";
// As a tag or as an account.
inline constexpr std::string_view kLoginWall = "loginwall";
inline constexpr std::string_view kOutage = "outage";

// Every word that could be written after a "#" exists, but for `kUnknownTag`.
bool tagExists(std::string_view tag);

// The posts that the tag has at a moment. Every page and record takes its count from here, and it never falls.
std::int64_t postCount(std::string_view tag, Seconds time);

// The tags that go with this one: itself, then the closest first.
std::vector<std::string> relatedTags(std::string_view tag);

// The tag of the catalogue that opens a list and with which `name` begins or ends; empty when there is none.
std::string_view keywordIn(std::string_view name);

}  // namespace tessavo::sample
