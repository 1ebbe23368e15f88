#pragma once

#include <string_view>

#include "app/themes/theme_pack.h"
#include "base/json.h"

// How personal lists and saved themes stand in the save record. A read gives nothing for a damaged record.
namespace tessavo {

// A personal list as it is stored. A removed one stays, because saved themes and pills may still name it.
struct CustomElement {
    std::string unique_key;
    std::string name;
    std::string payload;
    std::optional<std::string> font;
    bool deleted = false;

    static std::optional<CustomElement> read(std::string key, JsonView json);
    // Members of `stored` that we don't know stay.
    void writeTo(Json& stored) const;

    // The list as an element of a theme.
    [[nodiscard]] ThemeElement decorated() const;
};

using ElementLookup = std::optional<ThemeElement> (*)(std::string_view key);

// An entry with a payload is a snapshot and stands as it is; one without is a reference, which `lookUp` must know.
std::optional<ThemePack> readSavedTheme(std::string key, JsonView json, ElementLookup lookUp);
void writeSavedTheme(const ThemePack& theme, Json& stored);

}  // namespace tessavo
