#pragma once

#include <string_view>

#include "app/themes/theme_pack.h"

// The theme store: the catalogue together with the user's saved themes and personal lists, which live in the save
// record and nowhere else. A stored record that cannot be read is passed over, and never changed or removed.
namespace tessavo::theme_utility {

std::optional<ThemePack> getTheme(std::string_view unique_key);
// The built-in themes of the user's language, or the saved ones.
std::vector<ThemePack> getThemePacks(ThemeCategory category);
// The newest twenty, newest first; older ones are removed. Also turns the lists of early versions into personal lists.
std::vector<ThemePack> getSavedThemes();

// Stores a snapshot of the elements. `unique_key` names the theme that they were made from, if any.
void saveTheme(const std::string& name, const std::vector<ThemeElement>& elements, std::string_view unique_key = {});
// Replaces a saved theme. Any other key, a built-in theme's for one, stores a new theme.
void editRemixTheme(const std::string& name, const std::vector<ThemeElement>& elements, std::string_view unique_key);

// A built-in element or a personal list, removed or not.
std::optional<ThemeElement> getElement(std::string_view unique_key);
// The built-in elements of a type in the user's language, followed by the personal lists if that is their type.
std::vector<ThemeElement> getOfferedElements(ElementType type);

// Those that have not been removed, oldest first.
std::vector<ThemeElement> getAllCustomElements();
// One more than the number of lists ever made.
std::size_t getCustomElementCount();
void saveCustomElement(const std::string& name, const std::string& payload,
                       const std::optional<std::string>& font = {});
// Editing anything but a personal list stores a new one.
void editCustomElement(std::string_view unique_key, const std::string& name, const std::string& payload,
                       const std::optional<std::string>& font = {});
void deleteCustomElement(std::string_view unique_key);

}  // namespace tessavo::theme_utility
