#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sample/world/posts.h"

namespace tessavo::sample {

// The names that lead to the unhappy paths; docs/sample-data.md lists them.
inline constexpr std::string_view kUnknownAccount = "nosuchaccount";
inline constexpr std::string_view kAgeRestrictedAccount = "agerestricted";
inline constexpr std::string_view kAccountWithoutPosts = "noposts";

// A made-up profile that posts about one subject.
struct Account {
    std::string name;
    std::string fullName;
    std::string bio;
    bool verified = false;
    std::int64_t followers = 0;
    std::int64_t following = 0;
    std::int64_t postCount = 0;
    Posts latestPosts;
    // The most used first.
    std::vector<std::string> tags;
};

// Every well-formed name (lower case, without "@") has an account, but for the unknown and the age-restricted one.
std::optional<Account> findAccount(std::string_view name);

// The accounts that the search suggests.
std::vector<Account> featuredAccounts();

}  // namespace tessavo::sample
