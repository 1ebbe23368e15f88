/*
 * Lists the single faults that a JSON document can suffer, and inflicts a chosen one on a document
 * or on a reply's body. damagesOf folds the entries of a list into one path step and pairs each
 * path with wrong values; apply walks those steps again, through a document that may have changed
 * since. A path that no longer fits changes nothing. damagesOf makes no empty path, so its damages
 * alter what is in the document but never replace the whole.
 */
#include "stress/tools/damage.h"

#include <map>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "client/api_connection/signing.h"

namespace tessavo::stress {
namespace {

using Path = std::vector<std::string>;

// Equal sizes and inclusion one way give equal sets of names; the values are not compared.
bool hasSameMembers(const Json& first, const Json& second) {
    const auto isInSecond = [&](const auto& member) { return second.contains(member.first); };
    return first.is_object() && first.size() == second.size() &&
           std::ranges::all_of(JsonView(first).members(), isInSecond);
}

// An object counts too when it holds many records of one shape.
bool isList(const Json& value) {
    constexpr std::size_t kFewestRecords = 6;
    if (value.is_array()) return true;
    return value.is_object() && value.size() >= kFewestRecords &&
           std::all_of(value.begin(), value.end(), [&](const Json& one) { return hasSameMembers(value.front(), one); });
}

// A later entry of a list adds the members that the first one lacks.
void collectMembers(const Json& value, Path& path, std::map<Path, const Json*>& members) {
    if (!value.is_structured()) return;
    const bool list = isList(value);
    for (auto member = value.begin(); member != value.end(); ++member) {
        // Array iterators have no key(), so this relies on isList being true for every array.
        path.push_back(list ? Damage::kEntry : member.key());
        members.emplace(path, &*member);
        collectMembers(*member, path, members);
        path.pop_back();
    }
}

std::vector<const char*> wrongValuesFor(const Json& value) {
    if (value.is_number()) return {"null", "true", R"("x")", "[]", R"({"a":1})", "0", "-1", "1e308"};
    if (value.is_string()) return {"null", "true", "7", "[]", R"({"a":1})", R"("")"};
    if (value.is_array()) return {"null", "true", "7", R"("x")", R"({"a":1})", "[]"};
    if (value.is_object()) return {"null", "true", "7", R"("x")", "[1]", "{}"};
    return {"null", "7", R"("x")", "[]", R"({"a":1})", value == true ? "false" : "true"};
}

// Tells whether the member was there.
bool apply(const Damage& damage, std::span<const std::string> path, Json& value) {
    if (!value.is_structured()) return false;
    const bool anyEntry = path.front() == Damage::kEntry;
    bool found = false;
    for (auto member = value.begin(); member != value.end() && (!found || damage.inEveryEntry);) {
        if (!anyEntry && (!value.is_object() || member.key() != path.front())) {
            ++member;
        } else if (path.size() > 1) {
            found |= apply(damage, path.subspan(1), *member++);
        } else if (found = true; damage.value) {
            *member++ = Json::parse(*damage.value);
        } else {
            // erase returns the iterator to the next member, so a step forward here would skip
            // one.
            member = value.erase(member);
        }
    }
    return found;
}

}  // namespace

std::string Damage::describe() const {
    return fmt::format("/{} {}{}", fmt::join(path, "/"), value ? "= " + *value : "dropped",
                       inEveryEntry ? " in every entry" : "");
}

void Damage::applyTo(Json& document) const {
    apply(*this, path, document);
}

void Damage::applyToReply(std::string& body) const {
    // The body has to contain JSON, since parse throws on empty text.
    const std::string_view text = jsonIn(body);
    Json reply = Json::parse(text);
    applyTo(reply);
    // Where the signature itself is the damaged member, signing anew would undo the damage.
    if (JsonView(reply)["data"]["signature"].present() && path.back() != "signature") {
        reply["data"]["signature"] = sign_return_data(reply["data"]);
    }
    body.replace(text.data() - body.data(), text.size(), reply.dump());
}

std::string_view jsonIn(std::string_view body) {
    const std::size_t first = body.find('{');
    const std::size_t last = body.rfind('}');
    // Without a '{', first is npos, which is above every index, so last < first covers that case
    // too.
    if (body.starts_with("\x89PNG") || last == std::string_view::npos || last < first) return {};
    return body.substr(first, last + 1 - first);
}

std::vector<Damage> damagesOf(JsonView document) {
    Path root;
    // The map sorts the paths, so equal documents give equal lists and an index drawn from a seed
    // means the same damage again.
    std::map<Path, const Json*> members;
    collectMembers(document.raw(), root, members);

    std::vector<Damage> damages;
    for (const auto& [path, value] : members) {
        damages.push_back({path});
        for (const char* wrong : wrongValuesFor(*value)) damages.push_back({path, wrong});
        // A number inside a list gets twelve damages: dropped, eight wrong values, and three more
        // in every entry. One outside any list gets nine.
        if (!value->is_number() || std::ranges::count(path, Damage::kEntry) == 0) continue;
        // Sums and means go wrong only when all their terms do.
        damages.push_back({path, std::nullopt, true});
        for (const char* wrong : {"0", "1e308"}) damages.push_back({path, wrong, true});
    }
    return damages;
}

}  // namespace tessavo::stress
