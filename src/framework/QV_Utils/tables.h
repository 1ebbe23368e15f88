#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "base/json.h"

namespace tessavo {

// Also true for a value that is no table.
inline bool is_table_empty(JsonView value) {
    return value.size() == 0;
}

inline std::size_t count_table(JsonView table) {
    return table.size();
}

// A copy that shares nothing with the original.
inline JsonValue clone(JsonView value) {
    return JsonValue(value);
}

// Stores a copy of every member of `source`, nested ones too, in the object `target`.
void deep_copy(JsonView source, Json& target);

// Takes the first value of each list in turn until the lists are empty or the result holds `cutoff` values (no limit
// for 0 or less). A duplicate that is dropped costs its list the turn. The lists keep only what the merge did not get
// to.
template <class Lists>
auto mergeAll(Lists&& lists, int cutoff = 0, bool dropDuplicates = false) {
    using Value = typename std::remove_reference_t<Lists>::value_type::value_type;
    std::vector<Value> merged;
    std::set<Value> seen;
    while (!std::ranges::all_of(lists, [](const auto& list) { return list.empty(); })) {
        for (auto& list : lists) {
            if (list.empty()) continue;
            Value value = std::move(list.front());
            list.erase(list.begin());
            if (dropDuplicates && !seen.insert(value).second) continue;
            merged.push_back(std::move(value));
            if (std::ssize(merged) == cutoff) return merged;
        }
    }
    return merged;
}

// Hands out a list a page at a time.
template <class T>
struct list_pagination {
    std::vector<T> list;
    std::size_t items_per_page = 20;
    int current_page = 0;
    // The entries that have been handed out.
    std::vector<T> used_list;

    [[nodiscard]] std::size_t pages() const {
        return items_per_page == 0 ? 0 : (list.size() + items_per_page - 1) / items_per_page;
    }

    // The entries after those already handed out. A page number only sets `current_page`.
    std::vector<T> next(std::optional<int> page = {}) {
        current_page = page.value_or(current_page + 1);
        std::vector<T> entries;
        while (entries.size() < items_per_page && used_list.size() < list.size()) {
            entries.push_back(list[used_list.size()]);
            used_list.push_back(entries.back());
        }
        return entries;
    }
};

}  // namespace tessavo
