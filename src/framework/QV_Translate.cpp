/*
 * Loads language files from the resources and looks up texts in their table of strings. English is
 * read once, at construction, and serves only the lookups that force it; the others use the last
 * language that was set successfully.
 */
#include "framework/QV_Translate.h"

#include "framework/debug_print.h"
#include "platform/device/device.h"
#include "platform/device/files.h"

namespace tessavo {
namespace {

std::optional<JsonValue> loadLanguage(std::string_view language) {
    const auto text = readFile(device().pathOf(Folder::Resources, fmt::format("translations/{}.lang", language)));
    auto file = text ? JsonValue::parse(*text) : std::nullopt;
    // A file that parses but has no such table is refused like a missing one, so it cannot replace
    // a working language.
    if (file && (*file)["strings"].isTable()) return file;
    debugPrint("QV_Translate", fmt::format("{} {}.language", text ? "No data in" : "Could not find", language));
    return std::nullopt;
}

}  // namespace

// A failed load leaves a default value here and does not stop the construction.
QV_Translate::QV_Translate() : english_(loadLanguage("english").value_or(JsonValue())) {}

void QV_Translate::setLanguage(std::string_view language) {
    const auto file = loadLanguage(language);
    if (!file) return;
    current_ = *file;
    language_ = current_["name"].text().value_or("");
}

std::string QV_Translate::translate(std::string_view key, bool forceEnglish) const {
    if (auto text = (forceEnglish ? english_ : current_)["strings"][key].text()) return std::move(*text);
    logLine(fmt::format("WARNING: Translation not found: {}", key));
    return std::string(key);
}

}  // namespace tessavo
