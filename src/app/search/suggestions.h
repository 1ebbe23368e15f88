#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/records/search.h"

namespace tessavo {

// Whether `id` holds the bytes of `query` in their order, with nothing but letters A to Z between them. Both are in
// upper case. "LOV" is found in "ILOVEYOU" and "LAXOV", but not in "L_OVE".
bool queryTag(std::string_view id, std::string_view query);

// The server's suggestions, made ready to be filtered at every keystroke.
class Suggestions {
public:
    Suggestions() = default;
    explicit Suggestions(std::vector<AutocompleteItem> items);

    // Those that match `query` in whatever letter case, in the server's order. An empty query matches none.
    [[nodiscard]] std::vector<const AutocompleteItem*> getSortedList(std::string_view query) const;

private:
    std::vector<AutocompleteItem> items_;
    std::vector<std::string> upperIds_;
};

// The text that searches for the suggestion: an account's name gets its "@".
std::string searchTextOf(const AutocompleteItem& item);

}  // namespace tessavo
