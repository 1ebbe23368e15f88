#include "services/QV_CloudSave.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "platform/device/log.h"

namespace tessavo {
namespace {

constexpr auto kUserId = "user_id";

}  // namespace

std::optional<std::string> QV_CloudSave::get_User_ID() const {
    logLine("QV_CloudSave: reading the user id");
    const auto found = store_.values().find(kUserId);
    if (found == store_.values().end()) return std::nullopt;
    return found->second;
}

void QV_CloudSave::set_User_ID(const std::string& id) {
    set_Value(kUserId, id);
    store_.synchronize();
}

void QV_CloudSave::set_Value(const std::string& key, const std::string& value) {
    logLine("QV_CloudSave: setting " + key + " to " + value);
    store_.set(key, value);
}

void QV_CloudSave::printAll() const {
    logLine("QV_CloudSave: " + JsonView(Json(store_.values())).dumpIndented());
}

}  // namespace tessavo
