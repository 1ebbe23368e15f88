#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace tessavo {

// One curated list of tags.
struct CuratedList {
    std::string name;
    std::optional<std::string> description;
    // Without "#", whichever of its two forms the server has sent.
    std::vector<std::string> hashtags;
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
