#include <fmt/core.h>

#include "app/search/overlay_searchList.h"
#include "support/screen_driver.h"
#include "table.h"

namespace tessavo {
namespace {

constexpr int kSuggestions = 50'000;

// Every tenth id is made to nearly match the worst query.
std::shared_ptr<const Suggestions> manySuggestions() {
    std::vector<AutocompleteItem> items;
    for (int i = 0; i < kSuggestions; ++i) {
        const std::string stem = i % 10 == 0 ? std::string(24, 'a') + "_b" : "travelphotography";
        items.push_back({.id = fmt::format("{}{}", stem, i), .result_count = i});
    }
    return std::make_shared<Suggestions>(std::move(items));
}

// One keystroke: the match over all suggestions, and the rows in view.
void FilterSuggestions(benchmark::State& state, const char* query) {
    const ScreenDriver screen;
    auto& list = openOnTop<overlay_searchList>({.autocomplete = manySuggestions()});
    for (auto _ : state) loop().dispatch([&] { list.filterContent(query); });
    setBudget(state, fmt::format("Filtering 50,000 suggestions by \"{}\"", query), 10ms);
}
BENCHMARK_CAPTURE(FilterSuggestions, none_match, "zz");
BENCHMARK_CAPTURE(FilterSuggestions, most_match, "travelphotography");
BENCHMARK_CAPTURE(FilterSuggestions, near_misses, "aaaaaaaaaaaab");

}  // namespace
}  // namespace tessavo
