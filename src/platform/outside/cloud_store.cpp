/*
 * Keeps text values in a map that is filled from a JSON file on first access and written back
 * whole, only after a change.
 */
#include "platform/outside/cloud_store.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "platform/device/device.h"
#include "platform/device/files.h"

namespace tessavo {
namespace {

std::filesystem::path storePath() {
    return device().pathOf(Folder::Documents, "cloud_store.json");
}

}  // namespace

CloudStore::Values& LocalCloudStore::loaded() {
    if (values_) return *values_;
    // Set before the read, so a missing or unparsable file counts as an empty store and is not
    // read again.
    values_.emplace();
    const JsonValue stored = JsonValue::parse(readFile(storePath()).value_or("")).value_or(JsonValue());
    for (const auto& [key, value] : stored.view().members()) {
        if (const auto text = value.textual()) values_->emplace(key, *text);
    }
    return *values_;
}

void LocalCloudStore::set(const std::string& key, const std::string& value) {
    // Setting an equal value causes no write.
    if (const auto known = loaded().find(key); known != loaded().end() && known->second == value) return;
    loaded()[key] = value;
    changed_ = true;
}

void LocalCloudStore::synchronize() {
    // A failed write leaves the flag set, so the next call tries again.
    if (changed_) changed_ = !writeFile(storePath(), JsonView(Json(loaded())).dump());
}

}  // namespace tessavo
