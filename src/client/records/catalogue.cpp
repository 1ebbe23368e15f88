/*
 * Reads the curated tag lists out of the server's JSON, category by category. Tags keep the form
 * in which they came, so hasTags() looks into both.
 */
#include "client/records/catalogue.h"

#include <algorithm>

#include "client/records/reading.h"
#include "framework/QV_Utils/strings.h"

namespace tessavo {
namespace {

Hashtags readHashtags(JsonView json) {
    if (auto words = json.text()) return std::move(*words);
    return readTexts(json);
}

// A map has no order of its own, so its lists go by name.
std::vector<CuratedList> readLists(JsonView json) {
    auto lists = readList<CuratedList>(json);
    // Lists of the same name stay in the order in which they were read.
    if (json.isObject()) std::ranges::stable_sort(lists, {}, &CuratedList::name);
    return lists;
}

}  // namespace

bool hasTags(const Hashtags& hashtags) {
    if (const auto* words = std::get_if<std::string>(&hashtags)) return !string_split(*words).empty();
    return !std::get<std::vector<std::string>>(hashtags).empty();
}

CuratedList CuratedList::read(JsonView json) {
    return {.name = json["name"].text().value_or(""),
            .description = json["description"].text(),
            .hashtags = readHashtags(json["hashtags"]),
            .category = json["category"].text()};
}

ListCatalogue ListCatalogue::read(JsonView json) {
    // The source JSON is kept whole, including the entries that are skipped below.
    ListCatalogue catalogue{.json = JsonValue(json)};
    for (const auto& [name, category] : json["categories"].members()) {
        if (!category.isObject()) continue;
        // A category without a name goes by its key: "pets" is then called "pets".
        catalogue.categories[name] = {.name = category["name"].text().value_or(name),
                                      .description = category["description"].text().value_or(""),
                                      .sub_categories = readLists(category["sub_categories"])};
    }
    return catalogue;
}

}  // namespace tessavo
