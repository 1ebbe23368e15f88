/*
 * Reads JSON without exceptions for missing or mistyped data. A view only points into a tree, and
 * a lookup that fails gives an empty view, so lookups can be chained and tested once at the end. A
 * value shares ownership of its tree, and views into it must not outlive that tree.
 */
#include "base/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/number.h"

namespace tessavo {
namespace {

// Where the string that opens at `quote` closes. Most of a page is strings, so this leaps from quote to quote.
std::size_t endOfString(std::string_view text, std::size_t quote) {
    for (;;) {
        quote = text.find('"', quote + 1);
        if (quote == std::string_view::npos) return text.size();
        // An odd run of backslashes means that the quote is escaped. In `"a\"` the quote at 3
        // follows one backslash, so the search goes on; the opening quote stops the backward
        // search at the latest.
        const std::size_t backslashes = quote - 1 - text.find_last_not_of('\\', quote - 1);
        if (backslashes % 2 == 0) return quote;
    }
}

// Brackets inside strings are skipped. An unclosed string ends the scan, and whether brackets pair
// up is left to the parser.
bool nestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '"') {
            i = endOfString(text, i);
        } else if (byte == '[' || byte == '{') {
            if (++depth > limit) return true;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    // An empty view fails this test too, so `json_` is not null below it.
    if (!isObject()) return {};
    const auto member = json_->find(key);
    return member == json_->end() ? JsonView() : JsonView(*member);
}

JsonView JsonView::at(std::size_t index) const {
    return isArray() && index < json_->size() ? JsonView((*json_)[index]) : JsonView();
}

bool JsonView::present() const {
    return !raw().is_null();
}

bool JsonView::isObject() const {
    return raw().is_object();
}

bool JsonView::isArray() const {
    return raw().is_array();
}

// Only false, null and a missing value are not truthy; 0, an empty string and an empty array are.
bool JsonView::truthy() const {
    return flag().value_or(present());
}

std::optional<bool> JsonView::flag() const {
    if (!raw().is_boolean()) return std::nullopt;
    return json_->get<bool>();
}

std::optional<double> JsonView::number() const {
    if (!raw().is_number() || !std::isfinite(json_->get<double>())) return std::nullopt;
    return json_->get<double>();
}

// Goes through a double, so integers beyond 2^53 can lose their last digits; `textual()` keeps
// them.
std::optional<std::int64_t> JsonView::integer() const {
    const auto value = number();
    if (!value) return std::nullopt;
    return toInteger(*value);
}

std::optional<std::string> JsonView::text() const {
    if (!raw().is_string()) return std::nullopt;
    return json_->get<std::string>();
}

std::optional<double> JsonView::numeric() const {
    return raw().is_string() ? parseNumber(json_->get_ref<const std::string&>()) : number();
}

std::optional<std::string> JsonView::textual() const {
    // Ids have more digits than a double holds.
    if (raw().is_number_integer()) return json_->dump();
    if (const auto value = number()) return numberText(*value);
    return text();
}

std::size_t JsonView::size() const {
    // The library reports a size of 1 for a string or a number, hence the test.
    return isTable() ? json_->size() : 0;
}

std::vector<JsonView> JsonView::items() const {
    return isArray() ? values() : std::vector<JsonView>();
}

// The names are copied, but the views still point into the tree.
std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    if (!isObject()) return {};
    const auto& object = json_->get_ref<const Json::object_t&>();
    return {object.begin(), object.end()};
}

std::vector<JsonView> JsonView::values() const {
    std::vector<JsonView> values;
    if (!isTable()) return values;
    values.reserve(json_->size());
    for (const Json& value : *json_) values.emplace_back(value);
    return values;
}

const Json& JsonView::raw() const {
    // One shared null stands in for an empty view, so the type tests need no check of the pointer.
    static const Json kNull;
    return json_ ? *json_ : kNull;
}

std::string JsonView::dumpIndented() const {
    // Invalid UTF-8 is replaced in the output; by default the library would throw.
    return raw().dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string JsonView::dump() const {
    return raw().dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonValue::JsonValue(Json json) : json_(std::make_shared<const Json>(std::move(json))) {}

// Copies the viewed part, so the result does not depend on the tree it came from.
JsonValue::JsonValue(JsonView view) : json_(std::make_shared<const Json>(view.raw())) {}

JsonValue JsonValue::part(JsonView inside) const {
    JsonValue kept;
    // Shares ownership of the whole tree while pointing at the part: nothing is copied, but the
    // whole tree stays in memory as long as the part does. `inside` must therefore be a view into
    // this value.
    if (json_ && inside.present()) kept.json_ = std::shared_ptr<const Json>(json_, &inside.raw());
    return kept;
}

std::optional<JsonValue> JsonValue::parse(std::string_view text, int depthLimit) {
    // Counting brackets first turns down a deeply nested text before a tree is built for it.
    if (nestedDeeperThan(text, depthLimit)) return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return JsonValue(std::move(json));
}

}  // namespace tessavo
