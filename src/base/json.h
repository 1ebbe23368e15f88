#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tessavo {

// Only the few sources that write JSON include <nlohmann/json.hpp>; it is slow to compile.
using Json = nlohmann::json;

// A look into untrusted JSON. No read throws: a member that is missing or of another type gives nothing, and so does
// every read below it. Like a string_view, it must not outlive what it looks at.
class JsonView {
public:
    JsonView() = default;
    JsonView(const Json& json) : json_(&json) {}  // NOLINT(google-explicit-constructor)

    JsonView operator[](std::string_view key) const;
    [[nodiscard]] JsonView at(std::size_t index) const;

    // False for a missing value and for null.
    [[nodiscard]] bool present() const;
    [[nodiscard]] bool isObject() const;
    [[nodiscard]] bool isArray() const;
    // An object or an array: writers differ on which of the two an empty one is.
    [[nodiscard]] bool isTable() const { return isObject() || isArray(); }
    // Anything but a missing value, null and false.
    [[nodiscard]] bool truthy() const;

    [[nodiscard]] std::optional<bool> flag() const;
    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] std::optional<std::int64_t> integer() const;
    [[nodiscard]] std::optional<std::string> text() const;
    // A number, or a text that spells one.
    [[nodiscard]] std::optional<double> numeric() const;
    // A text, or a number written as text.
    [[nodiscard]] std::optional<std::string> textual() const;

    // The entries of an array or object; 0 for anything else.
    [[nodiscard]] std::size_t size() const;
    // The elements of an array.
    [[nodiscard]] std::vector<JsonView> items() const;
    // The members of an object, sorted by name.
    [[nodiscard]] std::vector<std::pair<std::string, JsonView>> members() const;
    // The elements of an array or the members' values of an object.
    [[nodiscard]] std::vector<JsonView> values() const;

    // The value itself; null when it is missing.
    [[nodiscard]] const Json& raw() const;
    // Compact JSON text. Invalid UTF-8 is replaced, so this never fails.
    [[nodiscard]] std::string dump() const;
    // The same with one entry a line, for people to read.
    [[nodiscard]] std::string dumpIndented() const;

private:
    const Json* json_ = nullptr;
};

// JSON that is kept: an immutable value that is cheap to copy and needs no heavy header.
class JsonValue {
public:
    // Copying and writing JSON recurse, so deeper documents are refused. A file that stores parsed documents must be
    // read with a higher limit than they were.
    static constexpr int kDefaultDepthLimit = 64;

    JsonValue() = default;
    explicit JsonValue(Json json);
    explicit JsonValue(JsonView view);

    // Nothing for a text that is not JSON or is nested too deeply.
    static std::optional<JsonValue> parse(std::string_view text, int depthLimit = kDefaultDepthLimit);

    // A member or element of this value, at any depth, kept together with it rather than copied.
    [[nodiscard]] JsonValue part(JsonView inside) const;

    [[nodiscard]] JsonView view() const { return json_ ? JsonView(*json_) : JsonView(); }
    operator JsonView() const { return view(); }  // NOLINT(google-explicit-constructor)
    JsonView operator[](std::string_view key) const { return view()[key]; }

private:
    std::shared_ptr<const Json> json_;
};

}  // namespace tessavo
