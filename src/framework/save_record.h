#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "base/json.h"

namespace tessavo {

// Everything that the app remembers between runs: one JSON object, in which each feature owns the keys that it writes.
// It stays JSON so that members which this version does not know survive.
//
// A view or a reference into it is good until its key is next written.
class SaveRecord {
public:
    // Starts with the members of `defaults`.
    explicit SaveRecord(JsonView defaults = {});
    ~SaveRecord();
    SaveRecord(SaveRecord&&) noexcept;
    SaveRecord& operator=(SaveRecord&&) noexcept;

    JsonView operator[](std::string_view key) const { return view()[key]; }
    // A value of another type than the key's default gives that default: for the readers that need the type, while
    // the stored value is kept and saved again. A key that holds nothing stays empty.
    [[nodiscard]] JsonView typed(std::string_view key) const;
    [[nodiscard]] JsonView view() const { return *json_; }

    // Takes a flag, a number, a text, a `JsonView`, a `JsonValue` or a `Json`. Setting null erases the key.
    template <class Value>
    void set(std::string_view key, const Value& value) {
        if constexpr (std::same_as<Value, bool>) {
            setFlag(key, value);
        } else if constexpr (std::integral<Value>) {
            setInteger(key, static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<Value>) {
            setNumber(key, value);
        } else if constexpr (std::same_as<Value, Json> || std::same_as<Value, JsonView> ||
                             std::same_as<Value, JsonValue>) {
            setJson(key, value);
        } else {
            setText(key, value);
        }
    }
    // Takes the value over, as a list that is put together for the record is.
    void set(std::string_view key, Json&& value);
    void erase(std::string_view key);

    // The value for changing in place. One that is missing or of another type first becomes an empty one.
    Json& editObject(std::string_view key);
    Json& editArray(std::string_view key);

    // Each member of `stored` replaces its key's value whole.
    void merge(JsonView stored);

private:
    void setFlag(std::string_view key, bool flag);
    void setInteger(std::string_view key, std::int64_t number);
    void setNumber(std::string_view key, double number);
    void setText(std::string_view key, std::string_view text);
    void setJson(std::string_view key, JsonView value);

    JsonValue defaults_;
    std::unique_ptr<Json> json_;
};

// The record of a first start.
SaveRecord defaultSaveRecord();

}  // namespace tessavo
