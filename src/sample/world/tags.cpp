#include "sample/world/tags.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "base/utf8.h"
#include "sample/world/topics.h"

namespace tessavo::sample {
namespace {

constexpr std::size_t kLongestTag = 100;
constexpr std::size_t kRelatedTags = 54;
// Shorter words turn up inside others by accident, as "cat" does in "catalonia".
constexpr std::size_t kShortestWord = 4;
// The moment at which a tag has its nominal size.
constexpr double kNominalTime = 1.8e9;

// How people build tags on a word, which stands in place of the "*".
// clang-format off
constexpr std::string_view kPatterns[] = {
    "*life", "*lover", "insta*", "*love", "*gram", "*time", "*oftheday", "*photography", "*addict", "*daily",
    "*community", "*vibes", "*style", "ilove*", "*inspiration", "*world", "*art", "*ideas", "*tips", "*fan", "*goals",
    "*day", "my*", "*club", "*culture", "*journey", "*diaries", "*inspo", "best*", "*moments", "*_daily", "*stories",
    "*weekend", "*forever", "*magic", "allthings*", "*obsessed", "*season"};
// clang-format on
// The patterns that suit any noun well enough to stand among real tags.
constexpr std::size_t kSafePatterns = 10;

// Where a tag stands in the catalogue.
struct Place {
    const Topic* topic;
    const TagList* list;
    std::size_t rank;
};

const Place* placeOf(std::string_view tag) {
    static const auto places = [] {
        std::unordered_map<std::string_view, Place> all;
        for (const Topic& topic : topics()) {
            for (const TagList& list : topic.lists) {
                for (std::size_t rank = 0; rank < list.tags.size(); ++rank) {
                    all.try_emplace(list.tags[rank], Place{&topic, &list, rank});
                }
            }
        }
        return all;
    }();
    const auto found = places.find(tag);
    return found == places.end() ? nullptr : &found->second;
}

// The word on which one of the patterns built `tag`; empty when none did.
std::string_view stemOf(std::string_view tag) {
    for (const std::string_view pattern : kPatterns) {
        const std::size_t star = pattern.find('*');
        if (tag.size() > pattern.size() + 1 && tag.starts_with(pattern.substr(0, star)) &&
            tag.ends_with(pattern.substr(star + 1))) {
            return tag.substr(star, tag.size() - pattern.size() + 1);
        }
    }
    return {};
}

std::vector<std::string> builtOn(std::string_view word, std::span<const std::string_view> patterns = kPatterns) {
    std::vector<std::string> tags;
    for (const std::string_view pattern : patterns) {
        const bool stutters = pattern.starts_with('*') && word.ends_with(pattern.substr(1));
        if (!stutters) tags.push_back(std::string(pattern).replace(pattern.find('*'), 1, word));
    }
    return tags;
}

double nominalSize(std::string_view tag) {
    Dice dice(tag, "size");
    if (const Place* place = placeOf(tag)) {
        const auto rank = static_cast<double>(place->rank);
        const double luck = place->rank == 0 ? dice.between(0.98, 1.02) : dice.between(0.55, 1.1);
        return place->list->millionPosts * 1e6 * luck / (1 + 0.5 * rank + 0.012 * rank * rank * rank);
    }
    const double luck = dice.between(0.2, 1);
    const double skewed = luck * luck * luck;
    if (const auto stem = stemOf(tag); !stem.empty()) return 300 * luck + nominalSize(stem) * 0.06 * skewed;
    const auto length = static_cast<double>(std::max<std::size_t>(utf8::length(tag), 6));
    return 1.6e10 * skewed / (length * length * length);
}

using Lists = std::vector<std::vector<std::string>>;

// The lists that feed a tag's relatives, the closest first.
Lists sourcesFor(std::string_view tag) {
    const Place* place = placeOf(tag);
    if (!place) {
        const Place* near = placeOf(stemOf(tag));
        if (!near) near = placeOf(keywordIn(tag));
        if (near) return sourcesFor(near->list->tags[near->rank]);
        // A short ending or beginning is likely to be an accident: "mystery" is not about "stery".
        const std::string_view stem = stemOf(tag);
        return {builtOn(std::min(stem.size(), tag.size() - stem.size()) >= kShortestWord ? stem : tag)};
    }
    Lists sources{place->list->tags};
    const auto& lists = place->topic->lists;
    if (place->list == &lists.front()) {
        // A general tag goes with the leading tags of every list of its topic.
        for (const TagList& list : std::span(lists).subspan(1)) {
            sources.emplace_back(list.tags.begin(), list.tags.begin() + 11);
        }
    } else {
        sources.emplace_back(lists.front().tags.begin(), lists.front().tags.begin() + 14);
    }
    sources.push_back(builtOn(place->list->tags.front(), std::span(kPatterns).first(kSafePatterns)));
    return sources;
}

}  // namespace

bool tagExists(std::string_view tag) {
    const auto fits = [](char32_t character) {
        if (character == U'_') return true;
        return character > U' ' && character != utf8::kReplacement && !utf8::isSpace(character) &&
               !utf8::isPunctuation(character);
    };
    return !tag.empty() && tag != kUnknownTag && utf8::length(tag) <= kLongestTag &&
           std::ranges::all_of(utf8::decode(tag), fits);
}

std::int64_t postCount(std::string_view tag, Seconds time) {
    // The tag's own clock runs fast in busy hours, days and months. The slopes add up to less than 1, so it never runs
    // backwards.
    Dice dice(tag, "growth");
    const double days = static_cast<double>(time) / kDay;
    const double rush =
        0.06 * wave(days - dice.between(0.8, 1)) + 0.2 * dice.drift(days / 3) + 5 * dice.drift(days / 45);
    const double age = std::clamp((days + rush) * kDay / kNominalTime, 0.5, 2.0);

    double count = nominalSize(tag);
    for (std::size_t power = 5 + dice.below(6); power > 0; --power) count *= age;
    return 1 + std::llround(count);
}

std::vector<std::string> relatedTags(std::string_view tag) {
    Lists sources = sourcesFor(tag);
    for (const TagList& general : topics().front().lists) sources.push_back(general.tags);

    // Each source starts further down than the one before, and chance lets neighbours overtake each other.
    std::vector<std::pair<double, std::string>> ranked{{-1, std::string(tag)}};
    Dice dice(tag, "relatives");
    double start = 0;
    for (const auto& source : sources) {
        double distance = start;
        for (const std::string& relative : source) {
            if (ranked.size() == kRelatedTags) break;
            if (std::ranges::count(ranked, relative, &decltype(ranked)::value_type::second) > 0) continue;
            ranked.emplace_back(distance++ + dice.between(0, 4), relative);
        }
        start += 0.45 * static_cast<double>(source.size());
    }
    std::ranges::sort(ranked);

    std::vector<std::string> tags;
    tags.reserve(ranked.size());
    for (auto& [distance, relative] : ranked) tags.push_back(std::move(relative));
    return tags;
}

std::string_view keywordIn(std::string_view name) {
    for (const Topic& topic : std::span(topics()).subspan(1)) {
        for (const TagList& list : topic.lists) {
            const std::string& word = list.tags.front();
            if (word.size() >= kShortestWord && (name.starts_with(word) || name.ends_with(word))) return word;
        }
    }
    return {};
}

}  // namespace tessavo::sample
