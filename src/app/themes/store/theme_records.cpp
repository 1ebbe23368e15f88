/*
 * Converts saved themes and custom lists between JSON and their structs. Reading is strict about
 * what an entry cannot do without and returns nothing if that is absent or of the wrong kind;
 * other fields fall back to defaults or to the known element found by key. A theme is read whole
 * or not at all. Writing stores full elements, so a theme read back keeps its own texts even if
 * the known element has changed since.
 */
#include "app/themes/store/theme_records.h"

#include <algorithm>
#include <array>

#include "app/themes/THEMES.h"
#include "client/records/writing.h"

namespace tessavo {
namespace {

// In the order of `ElementType`.
constexpr std::array<std::string_view, 4> kTypeNames{"ATTN", "SEP", "SIG", "LIST"};

// Type, colour and icon change together here, so that an element cannot show the look of another
// type.
void setType(ThemeElement& element, ElementType type) {
    element.type = type;
    element.baseColor = THEMES::TYPES(type).baseColor;
    element.icon = THEMES::TYPES(type).icon;
}

// Colours and pictures follow from the type and the key, so the save file never names a file for us to open.
std::optional<ThemeElement> readElement(JsonView json, ElementLookup lookUp) {
    const std::string key = json["unique_key"].text().value_or("");
    auto known = lookUp(key);
    // An entry without a payload is a mere reference: the known element stands for it, and an
    // unknown key gives nothing.
    if (!json["payload"].present()) return known;
    const auto payload = json["payload"].text();
    if (!payload) return std::nullopt;

    // Starts from the known element, so fields not read below, such as `lang` and `image`, keep
    // its values. An unknown key starts as a LIST.
    ThemeElement element = known.value_or(ThemeElement{.unique_key = key, .type = ElementType::LIST});
    const auto* name = std::ranges::find(kTypeNames, json["type"].text().value_or(""));
    // The place in the table is the enum's value: "SIG" at index 2 becomes the third type. A
    // missing or unknown name keeps the type the element already has.
    setType(element, name == kTypeNames.end() ? element.type : static_cast<ElementType>(name - kTypeNames.begin()));
    element.title = json["title"].text().value_or(element.title);
    element.full_name = json["full_name"].text().value_or(element.full_name);
    element.description = json["description"].text().value_or(element.description);
    element.payload = *payload;
    // Unlike the titles, font and name do not fall back to the known element: if absent in the
    // file, they are cleared.
    element.font = json["font"].text();
    element.name = json["name"].text();
    element.deleted = json["deleted"].truthy();
    return element;
}

Json pictureJson(const ThemePicture& picture) {
    return {{"path", picture.path}, {"width", jsonOf(picture.width)}, {"height", jsonOf(picture.height)}};
}

Json elementJson(const ThemeElement& element) {
    const Color color = element.baseColor;
    Json json{
        {"unique_key", element.unique_key},
        {"type", kTypeNames.at(static_cast<std::size_t>(element.type))},
        {"title", element.title},
        {"full_name", element.full_name},
        {"description", element.description},
        {"payload", element.payload},
        {"baseColor", {color.r, color.g, color.b, color.a}},
        {"icon", pictureJson(element.icon)},
    };
    if (element.image) json["image"] = pictureJson(*element.image);
    put(json, "lang", element.lang);
    put(json, "font", element.font);
    // The deleted flag is written only along with a name; reading takes a missing flag as false.
    if (element.name) json.update({{"name", *element.name}, {"deleted", element.deleted}});
    return json;
}

}  // namespace

std::optional<CustomElement> CustomElement::read(std::string key, JsonView json) {
    auto name = json["name"].textual();
    auto payload = json["payload"].textual();
    if (!name || !payload) return std::nullopt;
    return CustomElement{std::move(key), std::move(*name), std::move(*payload), json["font"].text(),
                         json["deleted"].truthy()};
}

void CustomElement::writeTo(Json& stored) const {
    stored = objectFrom(stored);
    stored.update({{"unique_key", unique_key}, {"name", name}, {"payload", payload}, {"deleted", deleted}});
    put(stored, "font", font);
}

// Makes a list usable as a theme element: "Pets" gets the full name "Pets List", and its payload
// doubles as the description.
ThemeElement CustomElement::decorated() const {
    ThemeElement element{.unique_key = unique_key,
                         .title = name,
                         .full_name = name + " List",
                         .description = payload,
                         .payload = payload,
                         .font = font,
                         .name = name,
                         .deleted = deleted};
    // Colour and icon are still unset at this point and come from the type.
    setType(element, ElementType::LIST);
    return element;
}

std::optional<ThemePack> readSavedTheme(std::string key, JsonView json, ElementLookup lookUp) {
    const auto title = json["title"].textual();
    const auto timestamp = json["timestamp"].number();
    const JsonView entries = json["elements"];
    // Checked before any element is read, so an oversized table costs no work. Exactly
    // `kMaxElements` entries are accepted, and so is an empty table.
    if (!title || !timestamp || !entries.isTable() || entries.size() > ThemePack::kMaxElements) return std::nullopt;

    ThemePack theme{.unique_key = std::move(key),
                    .title = *title,
                    .description = json["description"].text().value_or(""),
                    .timestamp = toInteger(*timestamp),
                    .category = ThemeCategory::Recent};
    for (const JsonView entry : entries.values()) {
        auto element = readElement(entry, lookUp);
        // One unreadable element rejects the whole theme; skipping it would silently change the
        // caption.
        if (!element) return std::nullopt;
        theme.elements.push_back(std::move(*element));
    }
    return theme;
}

// The category is written as a constant, and `readSavedTheme` likewise sets Recent without looking
// at the stored value.
void writeSavedTheme(const ThemePack& theme, Json& stored) {
    Json elements = Json::array();
    for (const auto& element : theme.elements) elements.push_back(elementJson(element));
    stored = objectFrom(stored);
    stored.update({{"unique_key", theme.unique_key},
                   {"title", theme.title},
                   {"description", theme.description},
                   {"timestamp", theme.timestamp},
                   {"category", "recent"},
                   {"elements", std::move(elements)}});
}

}  // namespace tessavo
