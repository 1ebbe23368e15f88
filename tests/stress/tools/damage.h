#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace tessavo::stress {

// One fault in a document: a member that is dropped, or replaced by a value that it should not have.
struct Damage {
    // The step that stands for the entries of a list, or of an object that is used as one.
    static constexpr const char* kEntry = "*";

    std::vector<std::string> path;
    std::optional<std::string> value;  // As JSON text; without one the member is dropped.
    bool inEveryEntry = false;         // Otherwise only in the first.

    [[nodiscard]] std::string describe() const;
    void applyTo(Json& document) const;
    // The reply is signed anew, so that the damage gets past that check.
    void applyToReply(std::string& body) const;
};

// The JSON in a reply's body, which may be a web page around it; empty when there is none.
std::string_view jsonIn(std::string_view body);

// Each member dropped, nulled, given each other type, and given the awkward values of its own.
std::vector<Damage> damagesOf(JsonView document);

}  // namespace tessavo::stress
