#include "app/themes/store/theme_utility.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "app/themes/THEMES.h"
#include "app/themes/store/theme_records.h"
#include "framework/QV_Globals.h"
#include "framework/setup.h"
#include "platform/loop/loop.h"

namespace tessavo::theme_utility {
namespace {

constexpr auto kLists = "customElements";
constexpr auto kThemes = "recentThemes";
constexpr auto kLegacyLists = "mylists";

constexpr std::size_t kKeptThemes = 20;
// The user's keys start here, clear of the catalogue's.
constexpr std::uint64_t kFirstKeyNumber = 100'000;

template <class Record>
const Record* findByKey(const std::vector<Record>& catalogue, std::string_view key) {
    const auto found = std::ranges::find(catalogue, key, &Record::unique_key);
    return found == catalogue.end() ? nullptr : &*found;
}

bool isOffered(const std::optional<std::string>& lang) {
    return !lang || *lang == setup.LANGUAGE;
}

// The number after a key's two letters; 0 when there is none.
std::uint64_t keyNumber(std::string_view key) {
    std::uint32_t number = 0;
    if (key.size() > 2) std::from_chars(key.data() + 2, key.data() + key.size(), number);
    return number;
}

// The map under a save key. Whatever else stood there moves into it, so that no text of the user's is lost.
Json& editMap(const char* saveKey) {
    const JsonView stored = QVG.saveFile[saveKey];
    if (!stored.isObject() && !stored.raw().empty()) QVG.saveFile.set(saveKey, Json{{"unreadable", stored.raw()}});
    return QVG.saveFile.editObject(saveKey);
}

// Damaged records hold on to their numbers too.
std::string nextKey(const char* saveKey, const char* letters) {
    const Json& records = editMap(saveKey);
    std::uint64_t number = kFirstKeyNumber;
    for (const auto& record : records.items()) number = std::max(number, keyNumber(record.key()) + 1);
    while (records.contains(letters + std::to_string(number))) ++number;
    return letters + std::to_string(number);
}

std::optional<CustomElement> findList(std::string_view key) {
    if (findByKey(THEMES::ELEMENTS(), key)) return std::nullopt;
    return CustomElement::read(std::string(key), QVG.saveFile[kLists][key]);
}

std::optional<ThemePack> findSavedTheme(std::string_view key) {
    if (findByKey(THEMES::PACKS(), key)) return std::nullopt;
    return readSavedTheme(std::string(key), QVG.saveFile[kThemes][key], getElement);
}

void store(const CustomElement& list) {
    list.writeTo(editMap(kLists)[list.unique_key]);
}

void storeTheme(const std::string& key, const std::string& name, const std::vector<ThemeElement>& elements,
                std::string description = "Custom Theme") {
    const ThemePack theme{.unique_key = key,
                          .title = name,
                          .description = std::move(description),
                          .timestamp = loop().epochSeconds(),
                          .elements = elements};
    writeSavedTheme(theme, editMap(kThemes)[key]);
}

void migrateLegacyLists() {
    const JsonValue legacy(QVG.saveFile[kLegacyLists]);
    if (legacy.view().size() == 0) return;
    Json unreadable = Json::object();
    int count = 0;
    for (const auto& entry : legacy.view().raw().items()) {
        if (const auto text = JsonView(entry.value()).text()) {
            saveCustomElement("My LIST" + std::to_string(++count), *text);
        } else {
            unreadable[entry.key()] = entry.value();
        }
    }
    QVG.saveFile.set(kLegacyLists, unreadable);
}

}  // namespace

std::optional<ThemePack> getTheme(std::string_view unique_key) {
    if (const auto* pack = findByKey(THEMES::PACKS(), unique_key)) return *pack;
    return findSavedTheme(unique_key);
}

std::vector<ThemePack> getThemePacks(ThemeCategory category) {
    if (category == ThemeCategory::Recent) return getSavedThemes();
    auto packs = THEMES::PACKS();
    std::erase_if(packs, [](const ThemePack& pack) { return !isOffered(pack.lang); });
    return packs;
}

std::vector<ThemePack> getSavedThemes() {
    migrateLegacyLists();
    editMap(kLists);
    Json& stored = editMap(kThemes);
    std::vector<ThemePack> themes;
    for (const auto& record : stored.items()) {
        if (auto theme = findSavedTheme(record.key())) themes.push_back(std::move(*theme));
    }
    std::ranges::sort(themes, std::greater{},
                      [](const ThemePack& theme) { return std::pair(theme.timestamp, keyNumber(theme.unique_key)); });
    for (; themes.size() > kKeptThemes; themes.pop_back()) stored.erase(themes.back().unique_key);
    return themes;
}

void saveTheme(const std::string& name, const std::vector<ThemeElement>& elements, std::string_view unique_key) {
    if (!unique_key.empty()) return editRemixTheme(name, elements, unique_key);
    storeTheme(nextKey(kThemes, "th"), name, elements);
}

void editRemixTheme(const std::string& name, const std::vector<ThemeElement>& elements, std::string_view unique_key) {
    if (const auto* pack = findByKey(THEMES::PACKS(), unique_key)) {
        return storeTheme(nextKey(kThemes, "th"), name, elements, pack->description + " <REMIX>");
    }
    storeTheme(findSavedTheme(unique_key) ? std::string(unique_key) : nextKey(kThemes, "th"), name, elements);
}

std::optional<ThemeElement> getElement(std::string_view unique_key) {
    if (const auto* element = findByKey(THEMES::ELEMENTS(), unique_key)) return *element;
    if (const auto list = findList(unique_key)) return list->decorated();
    return std::nullopt;
}

std::vector<ThemeElement> getOfferedElements(ElementType type) {
    std::vector<ThemeElement> offered;
    for (const auto& element : THEMES::ELEMENTS()) {
        if (element.type == type && isOffered(element.lang)) offered.push_back(element);
    }
    if (type == ElementType::LIST) std::ranges::move(getAllCustomElements(), std::back_inserter(offered));
    return offered;
}

std::vector<ThemeElement> getAllCustomElements() {
    std::vector<ThemeElement> lists;
    for (const auto& record : editMap(kLists).items()) {
        if (const auto list = findList(record.key()); list && !list->deleted) lists.push_back(list->decorated());
    }
    std::ranges::sort(lists, {}, [](const ThemeElement& list) { return keyNumber(list.unique_key); });
    return lists;
}

std::size_t getCustomElementCount() {
    return editMap(kLists).size() + 1;
}

void saveCustomElement(const std::string& name, const std::string& payload, const std::optional<std::string>& font) {
    store({nextKey(kLists, "el"), name, payload, font});
}

void editCustomElement(std::string_view unique_key, const std::string& name, const std::string& payload,
                       const std::optional<std::string>& font) {
    if (!findList(unique_key)) return saveCustomElement(name, payload, font);
    store({std::string(unique_key), name, payload, font});
}

void deleteCustomElement(std::string_view unique_key) {
    auto list = findList(unique_key);
    if (!list) return;
    list->deleted = true;
    store(*list);
}

}  // namespace tessavo::theme_utility
