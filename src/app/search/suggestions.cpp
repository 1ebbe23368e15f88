#include "app/search/suggestions.h"

#include "base/utf8.h"

namespace tessavo {
namespace {

bool isLetter(char byte) {
    return byte >= 'A' && byte <= 'Z';
}

// Follows every way of matching at once, so that no query makes it go back and try again.
bool matchesSomeWay(std::string_view id, std::string_view query) {
    // For each length, whether that much of the query has been found and may still be continued.
    std::vector<unsigned char> reached(query.size() + 1);
    reached.front() = true;
    for (const char byte : id) {
        for (std::size_t length = query.size(); length > 0; --length) {
            const bool continues = reached[length - 1] && byte == query[length - 1];
            reached[length] = continues || (reached[length] && isLetter(byte));
        }
        if (reached.back()) return true;
    }
    return false;
}

}  // namespace

// Taking each byte of the query at its first chance settles nearly every id. Only when that succeeds by passing over
// something that it may not is there a need to look at the other ways.
bool queryTag(std::string_view id, std::string_view query) {
    std::size_t found = 0;
    bool passedOnlyLetters = true;
    for (const char byte : id) {
        if (found == query.size()) break;
        if (byte == query[found]) {
            ++found;
        } else if (found > 0 && !isLetter(byte)) {
            passedOnlyLetters = false;
        }
    }
    return found == query.size() && (passedOnlyLetters || matchesSomeWay(id, query));
}

Suggestions::Suggestions(std::vector<AutocompleteItem> items) : items_(std::move(items)) {
    upperIds_.reserve(items_.size());
    for (const AutocompleteItem& item : items_) upperIds_.push_back(utf8::upper(item.id));
}

std::vector<const AutocompleteItem*> Suggestions::getSortedList(std::string_view query) const {
    if (query.empty()) return {};
    const std::string upperQuery = utf8::upper(query);
    std::vector<const AutocompleteItem*> matches;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (queryTag(upperIds_[i], upperQuery)) matches.push_back(&items_[i]);
    }
    return matches;
}

std::string searchTextOf(const AutocompleteItem& item) {
    return item.is_user ? "@" + item.id : item.id;
}

}  // namespace tessavo
