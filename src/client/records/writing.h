#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/number.h"

// For the few sources that write records and requests.
namespace tessavo {

// A copy of `json` to change, or an empty object when it is something else.
inline Json objectFrom(JsonView json) {
    return json.isObject() ? json.raw() : Json::object();
}

template <class Value>
Json jsonOf(const Value& value) {
    return value;
}

// A whole number is written without a fraction.
inline Json jsonOf(double value) {
    const std::int64_t whole = toInteger(value);
    return static_cast<double>(whole) == value ? Json(whole) : Json(value);
}

// Sets the member, or takes it out when there is no value.
template <class Value>
void put(Json& object, const char* key, const std::optional<Value>& value) {
    if (value) {
        object[key] = jsonOf(*value);
    } else {
        object.erase(key);
    }
}

inline void put(Json& object, const char* key, JsonView value) {
    put(object, key, value.present() ? std::optional<Json>(std::in_place, value.raw()) : std::nullopt);
}

// The records as they were read.
template <class Record>
Json sourcesOf(const std::vector<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records) list.push_back(record.json.view().raw());
    return list;
}

}  // namespace tessavo
