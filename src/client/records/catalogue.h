#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/json.h"

namespace tessavo {

// Tags in either of the forms that the server sends: names without "#", or one text of words separated by blanks,
// each of which stands as it is written.
using Hashtags = std::variant<std::vector<std::string>, std::string>;

bool hasTags(const Hashtags& hashtags);

// One curated list of tags.
struct CuratedList {
    std::string name;
    std::optional<std::string> description;
    Hashtags hashtags;
    // The category under which the list opens, in place of the one that holds it.
    std::optional<std::string> category;

    static CuratedList read(JsonView json);
};

struct ListCategory {
    std::string name;
    std::string description;
    std::vector<CuratedList> sub_categories;
};

// The curated lists, by the name of their category.
struct ListCatalogue {
    std::map<std::string, ListCategory> categories;
    JsonValue json;

    static ListCatalogue read(JsonView json);
};

}  // namespace tessavo
