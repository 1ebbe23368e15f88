/*
 * Copies the members of one JSON object into another: a member of the same name is replaced whole,
 * and the target's other members stay.
 */
#include "framework/QV_Utils/tables.h"

#include <nlohmann/json.hpp>

namespace tessavo {

void deep_copy(JsonView source, Json& target) {
    // A target that is no object loses its former value here.
    if (!target.is_object()) target = Json::object();
    for (const auto& [key, value] : source.members()) target[key] = value.raw();
}

}  // namespace tessavo
