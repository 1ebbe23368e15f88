#include "framework/save_record.h"

#include <nlohmann/json.hpp>

#include "base/number.h"
#include "framework/setup.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

// The server may answer with a number where the device made up a text.
bool fitsDefault(std::string_view key, JsonView value, JsonView fallback) {
    if (key == "user_id") return value.textual().has_value();
    if (fallback.number()) return value.number().has_value();
    return value.raw().type() == fallback.raw().type();
}

Json& repaired(Json& value, Json::value_t type) {
    if (value.type() != type) value = Json(type);
    return value;
}

}  // namespace

SaveRecord::SaveRecord(JsonView defaults) : defaults_(defaults), json_(std::make_unique<Json>(Json::object())) {
    merge(defaults);
}

SaveRecord::~SaveRecord() = default;
SaveRecord::SaveRecord(SaveRecord&&) noexcept = default;
SaveRecord& SaveRecord::operator=(SaveRecord&&) noexcept = default;

void SaveRecord::set(std::string_view key, Json&& value) {
    if (value.is_null()) return erase(key);
    (*json_)[key] = std::move(value);
}

void SaveRecord::erase(std::string_view key) {
    json_->erase(std::string(key));
}

Json& SaveRecord::editObject(std::string_view key) {
    return repaired((*json_)[key], Json::value_t::object);
}

Json& SaveRecord::editArray(std::string_view key) {
    return repaired((*json_)[key], Json::value_t::array);
}

JsonView SaveRecord::typed(std::string_view key) const {
    const JsonView fallback = defaults_[key];
    const JsonView stored = (*this)[key];
    return !stored.present() || !fallback.present() || fitsDefault(key, stored, fallback) ? stored : fallback;
}

// A null is what a key that holds nothing leaves behind, so the key keeps what it has.
void SaveRecord::merge(JsonView stored) {
    for (const auto& [key, value] : stored.members()) {
        if (value.present()) setJson(key, value);
    }
}

void SaveRecord::setFlag(std::string_view key, bool flag) {
    (*json_)[key] = flag;
}

void SaveRecord::setInteger(std::string_view key, std::int64_t number) {
    (*json_)[key] = number;
}

void SaveRecord::setNumber(std::string_view key, double number) {
    // A whole number is written without ".0".
    const std::int64_t whole = toInteger(number);
    if (static_cast<double>(whole) == number) return setInteger(key, whole);
    (*json_)[key] = number;
}

void SaveRecord::setText(std::string_view key, std::string_view text) {
    (*json_)[key] = std::string(text);
}

void SaveRecord::setJson(std::string_view key, JsonView value) {
    if (!value.present()) return erase(key);
    (*json_)[key] = Json(value.raw());
}

SaveRecord defaultSaveRecord() {
    const Json defaults{
        {"firstTimeUser", 0},
        {"SFX__NUM", 1},
        {"BGM__NUM", 1},
        {"SFX", 1},
        {"BGM", 1},
        {"call_count", 1},
        {"refreshTime_local", loop().epochSeconds()},
        {"user_id", setup.username},
        {"favorites", Json::object()},
        {"firsttimead", 0},
        {"searchcount", 0},
        {"tip", 0},
        {"accountsAllowed", setup.accountsAllowed},
    };
    return SaveRecord(defaults);
}

}  // namespace tessavo
