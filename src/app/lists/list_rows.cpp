/*
 * Builds the rows of the lists tab from a catalogue and the favourites in the save file, and
 * deletes favourites whose category is gone. One test, `isShown`, decides which lists count, for
 * the rows as well as for `isUsable`. Building rows only reads the save file; pruning writes to
 * it, so a caller that wants both prunes first. A favourite is matched by the names of its
 * category and its list, not by a position or an id.
 */
#include "app/lists/list_rows.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/QV_Globals.h"

namespace tessavo {
namespace {

constexpr std::string_view kFavoritesKey = "favorites";
constexpr auto kSmartLists = "Smart Lists";

// By the server's names for the categories.
constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
    {"Animals", "animals"},
    {"Art", "art"},
    {"City", "city"},
    {"Daily Tags", "dailytags"},
    {"Drinks", "drinks"},
    {"Electronics", "electronics"},
    {"Entertainment", "entertainment"},
    {"Fashion", "fashion"},
    {"Food & Drink", "fooddrink"},
    {"Health & Fitness", "healthfitness"},
    {"Nature", "nature"},
    {"Other", "other"},
    {"Seasons", "seasons"},
    {"Shoutout Community", "slfc"},
    {kSmartLists, "smartlists"},
    {"Sports", "sports"},
    {"Travel", "travel"},
    {"Urban", "urban"},
    {"Weather", "weather"},
};

bool isShown(const CuratedList& list) {
    return !list.name.empty() && hasTags(list.hashtags);
}

// The lists are copied, so filling in a missing category leaves the catalogue as it was. A
// category that a list already carries wins over the name of the one it stands in.
ListRow categoryRow(const ListCategory& category) {
    ListRow row{.title = category.name};
    std::ranges::copy_if(category.sub_categories, std::back_inserter(row.lists), isShown);
    for (CuratedList& list : row.lists) list.category = list.category.value_or(category.name);
    return row;
}

ListRow favoritesRow(const ListCatalogue& catalogue) {
    ListRow row{.kind = ListRow::Kind::Favorites, .title = QVG.translate("your_favorites")};
    // A favourite that finds no category or no shown list adds nothing and stays in the save file.
    // One without a "subcategory" text equals no name, so it adds nothing either.
    for (const JsonView favorite : QVG.saveFile[kFavoritesKey].values()) {
        const auto category = catalogue.categories.find(favorite["category"].text().value_or(""));
        if (category == catalogue.categories.end()) continue;
        for (const CuratedList& list : category->second.sub_categories) {
            if (isShown(list) && list.name == favorite["subcategory"].text()) {
                row.lists.emplace_back(list).category = category->first;
            }
        }
    }
    std::ranges::stable_sort(row.lists, {}, &CuratedList::name);
    return row;
}

// The kind is tested first because the favourites' title is translated and can't be looked up.
// Other rows go by exact title, and a title that isn't in the table gets "mystery".
std::string_view iconName(const ListRow& row) {
    if (row.kind == ListRow::Kind::Favorites) return "favorites";
    for (const auto& [title, icon] : kIcons) {
        if (title == row.title) return icon;
    }
    return "mystery";
}

}  // namespace

bool isUsable(const ListCatalogue& catalogue) {
    return std::ranges::any_of(catalogue.categories, [](const auto& entry) {
        return std::ranges::any_of(entry.second.sub_categories, isShown);
    });
}

std::vector<ListRow> listRows(const ListCatalogue& catalogue) {
    std::vector<ListRow> rows;
    for (const auto& [key, category] : catalogue.categories) {
        if (key != kSmartLists) rows.push_back(categoryRow(category));
    }
    // Sorting has to come before the two inserts at the front, which fix the first places. From
    // Art, Smart Lists and Animals come the favourites, Smart Lists, Animals and Art. The smart
    // lists are left out of the loop above, or they would appear twice.
    std::ranges::stable_sort(rows, {}, &ListRow::title);
    if (const auto smart = catalogue.categories.find(kSmartLists); smart != catalogue.categories.end()) {
        rows.insert(rows.begin(), categoryRow(smart->second));
    }
    rows.insert(rows.begin(), favoritesRow(catalogue));
    std::erase_if(rows, [](const ListRow& row) { return row.lists.empty(); });
    return rows;
}

std::vector<std::string> pruneFavorites(const ListCatalogue& catalogue) {
    std::vector<std::string> gone;
    if (!isUsable(catalogue)) return gone;
    // The loop below runs over this value and not over the save file itself, since its body erases
    // entries there.
    const JsonValue favorites(QVG.saveFile[kFavoritesKey]);
    for (const auto& [key, favorite] : favorites.view().members()) {
        // A favourite without a category text is kept. So is one whose category remains but whose
        // list has left it: the test goes no deeper than the category.
        const auto category = favorite["category"].text();
        // A category that has come in damaged has not left.
        if (!category || catalogue.json["categories"][*category].present()) continue;
        QVG.saveFile.editObject(kFavoritesKey).erase(key);
        gone.push_back(*category);
    }
    return gone;
}

std::string iconOf(const ListRow& row) {
    return "app_source_folder/images/1_new_ui/list_icon_" + std::string(iconName(row)) + ".png";
}

}  // namespace tessavo
