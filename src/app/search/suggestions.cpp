#include "app/search/suggestions.h"

#include "base/utf8.h"

namespace tessavo {
namespace {

// The quick test that most ids fail: the bytes in their order, whatever stands between them.
bool holdsInOrder(std::string_view id, std::string_view query) {
    std::size_t found = 0;
    for (const char byte : id) {
        if (found < query.size() && byte == query[found]) ++found;
    }
    return found == query.size();
}

}  // namespace

// Every way of matching is followed at once, so no query makes this go back and try again.
bool queryTag(std::string_view id, std::string_view query) {
    if (!holdsInOrder(id, query)) return false;
    // For each length, whether that much of the query has been found and may still be continued. A string serves as
    // the list of flags because a short one needs no allocation.
    std::string reached(query.size() + 1, false);
    reached.front() = true;
    for (const char byte : id) {
        const bool maySkip = byte >= 'A' && byte <= 'Z';
        for (std::size_t length = query.size(); length > 0; --length) {
            const bool continues = reached[length - 1] && byte == query[length - 1];
            reached[length] = continues || (maySkip && reached[length]);
        }
        if (reached.back()) return true;
    }
    return false;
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
