/*
 * Invents an account from its name. The name alone seeds the `Dice`, so `findAccount` gives the
 * same profile at each call with nothing stored. The order of throws is part of the result:
 * adding, dropping or moving one changes the figures drawn after it.
 */
#include "sample/world/accounts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/utf8.h"
#include "sample/world/tags.h"
#include "sample/world/topics.h"

namespace tessavo::sample {
namespace {

constexpr std::size_t kLongestName = 30;
constexpr std::int64_t kFollowersOfTheVerified = 20'000;

constexpr std::string_view kFeatured[] = {"mara.travel",   "oskars.food",  "juno_yoga",    "lumi.photography",
                                          "tilda.fashion", "pablo_coffee", "nora.drawing", "finn_mountains"};
constexpr std::string_view kSubjects[] = {"travel", "food", "coffee",  "dog",       "cat",
                                          "yoga",   "art",  "fashion", "mountains", "photography"};
constexpr std::string_view kMottos[] = {"Collecting small moments", "One picture a day, most days",
                                        "Making it up as I go", "Here for the good light", "Always up for a detour"};

bool wellFormed(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._") == std::string_view::npos;
}

// "mara.travel" is "Mara Travel".
std::string fullNameOf(std::string name) {
    std::ranges::replace(name, '_', '.');
    std::vector<std::string> words = split(name, '.');
    for (std::string& word : words) word.replace(0, 1, utf8::upper(word.substr(0, 1)));
    return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace

std::optional<Account> findAccount(std::string_view name) {
    if (!wellFormed(name) || name == kUnknownAccount || name == kAgeRestrictedAccount) return std::nullopt;
    Dice dice(name, "account");
    // A topic's word in the name decides the subject. The dice are thrown only when there is none.
    const std::string_view subject = keywordIn(name).empty() ? dice.pick(kSubjects) : keywordIn(name);
    const double fame = dice.between(0.35, 1);
    // Cubing makes big accounts rarer: a fame of 0.5 gives 5,000 followers, and 0.8 gives 20,480,
    // enough to be verified. The range runs from 1,715 to 40,000.
    const double followers = 40'000 * fame * fame * fame;

    // Braces evaluate their members in order, so the motto is thrown before `following`.
    Account account{.name = std::string(name),
                    .fullName = fullNameOf(std::string(name)),
                    .bio = fmt::format("{}. Mostly #{}.", dice.pick(kMottos), subject),
                    .verified = followers > kFollowersOfTheVerified,
                    .followers = std::llround(followers),
                    .following = std::llround(dice.between(120, 950))};
    if (name == kAccountWithoutPosts) return account;

    account.postCount = std::llround(dice.between(60, 1400));
    // `makePosts` works on a copy of `dice`. With 10,000 followers, the likes centre on 330 before
    // each post's own luck.
    account.latestPosts = makePosts(dice, {.gap = 2 * kDay, .likes = 130 + 0.02 * followers});
    account.tags = relatedTags(subject);
    return account;
}

std::vector<Account> featuredAccounts() {
    std::vector<Account> accounts;
    // `value` throws when `findAccount` turns a name down, so the listed names must be well formed
    // and none of the special ones.
    for (const std::string_view name : kFeatured) accounts.push_back(findAccount(name).value());
    return accounts;
}

}  // namespace tessavo::sample
