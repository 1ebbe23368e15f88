/*
 * Finds the hashtags of posts, counts them without regard to case and ranks them. Instagram tags
 * are cut out of the caption text, while TikTok items list theirs as data; both end in a
 * TagCounter, whose list keeps the order of first use. rankTags then sorts such a list and leaves
 * out the barred tags. The order of first use matters up to the end, because it settles ties.
 */
#include "client/scrapy/ranking.h"

#include <algorithm>
#include <unordered_map>

#include "base/utf8.h"
#include "framework/QV_Utils/strings.h"

namespace tessavo::scrapy {
namespace {

constexpr char32_t kBeyondAscii = 0x80;
// Captions use the blank Braille pattern for the gaps that the site would otherwise close.
constexpr char32_t kBrailleBlank = U'\u2800';
// What the app's own caption layouts put between tags.
constexpr std::u32string_view kSeparators = U"\u2022\u2301\u0FCA\u0FC2\u21AD";

bool isBlank(char32_t character) {
    return character == kBrailleBlank || utf8::isSpace(character);
}

bool belongsToTag(char32_t character) {
    // The range check has to come before the cast, since a larger character does not fit in a
    // char.
    if (character == '_' || (character < kBeyondAscii && isAsciiAlphanumeric(static_cast<char>(character))))
        return true;
    return !isBlank(character) && !utf8::isPunctuation(character) &&
           kSeparators.find(character) == std::u32string_view::npos;
}

// Takes the leading characters that pass `test` off `text`.
template <class Test>
std::string_view takeWhile(std::string_view& text, Test test) {
    const std::string_view whole = text;
    // takeFirst shortens rest even when the test then fails, so text catches up only after a pass
    // and still begins with the refused character.
    for (std::string_view rest = text; !rest.empty() && test(utf8::takeFirst(rest));) text = rest;
    return whole.substr(0, whole.size() - text.size());
}

class TagCounter {
public:
    void add(const std::string& written) {
        // Most tags come again and again, so each spelling is put into lower case only once.
        auto place = places_.find(written);
        // placeOf may add to places_ and so invalidate place, which is why place is set anew from
        // emplace. When written is already in lower case, placeOf has made the entry and emplace
        // just finds it.
        if (place == places_.end()) place = places_.emplace(written, placeOf(utf8::lower(written))).first;
        ++counts_[place->second].count;
    }

    std::vector<TagCount> take() { return std::move(counts_); }

private:
    std::size_t placeOf(const std::string& tag) {
        const auto [place, isNew] = places_.try_emplace(tag, counts_.size());
        if (isNew) counts_.push_back({tag});
        return place->second;
    }

    // Maps the spellings met and their lower-case forms to an index in counts_. After Cat and cat,
    // both lead to index 0, whose count is 2.
    std::unordered_map<std::string, std::size_t> places_;
    std::vector<TagCount> counts_;
};

}  // namespace

std::vector<std::string_view> captionTags(std::string_view caption) {
    std::vector<std::string_view> tags;
    for (auto mark = caption.find('#'); mark != std::string_view::npos; mark = caption.find('#')) {
        caption.remove_prefix(mark + 1);
        // A gap after the mark is allowed, so "# cat" yields cat.
        takeWhile(caption, isBlank);
        if (const auto tag = takeWhile(caption, belongsToTag); !tag.empty()) tags.push_back(tag);
    }
    return tags;
}

std::vector<std::string> ig::extract_igtags(JsonView node) {
    std::vector<std::string> tags;
    for (const JsonView edge : node["edge_media_to_caption"]["edges"].items()) {
        const std::string caption = edge["node"]["text"].text().value_or("");
        const auto written = captionTags(caption);
        // Copies the tags into strings, as the views in written end with this caption.
        tags.insert(tags.end(), written.begin(), written.end());
    }
    return tags;
}

std::vector<TagCount> compile_top_tags(const Posts& posts) {
    TagCounter counter;
    for (const JsonView post : posts) {
        for (const std::string& tag : ig::extract_igtags(post["node"])) counter.add(tag);
    }
    return counter.take();
}

std::vector<TagCount> compile_top_tags_tiktok(const Posts& items) {
    TagCounter counter;
    for (const JsonView item : items) {
        for (const JsonView extra : item["textExtra"].items()) {
            // The mention of an account is such an entry too, with an empty name.
            if (const auto tag = extra["hashtagName"].text(); tag && !tag->empty()) counter.add(*tag);
        }
    }
    return counter.take();
}

std::vector<std::string> rankTags(std::vector<TagCount> counts, const RestrictedTags& restricted) {
    std::ranges::stable_sort(counts, std::greater(), &TagCount::count);
    std::vector<std::string> ranked;
    for (TagCount& entry : counts) {
        // Barred tags do not use up a place, since the limit counts what was ranked. With a 2, b
        // 5, c 2 and b barred, the answer is a, c.
        if (ranked.size() == kMostTags) break;
        if (std::ranges::find(restricted, entry.tag) == restricted.end()) ranked.push_back(std::move(entry.tag));
    }
    return ranked;
}

}  // namespace tessavo::scrapy
