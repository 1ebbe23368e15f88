#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/records/catalogue.h"

// What the lists tab shows of a catalogue and of the user's favourites.
namespace tessavo {

// A row of the tab, and the lists that unfold under it. Each of them has its `category` set.
struct ListRow {
    enum class Kind { Spacer, Favorites, Category };

    Kind kind = Kind::Category;
    std::string title;
    std::vector<CuratedList> lists;
};

// Whether there is any list to show. A catalogue without one says nothing about which favourites are gone.
bool isUsable(const ListCatalogue& catalogue);

// The favourites, the smart lists, and then the other categories by name. None of the rows is empty.
std::vector<ListRow> listRows(const ListCatalogue& catalogue);

// Deletes each favourite whose category has left the catalogue, and answers those categories, one for each.
std::vector<std::string> pruneFavorites(const ListCatalogue& catalogue);

// The picture at the left of a row.
std::string iconOf(const ListRow& row);

}  // namespace tessavo
