#pragma once

#include <string_view>

#include "base/json.h"

namespace tessavo {

// The value of a JSON text that a test has written itself.
inline JsonValue parsed(std::string_view text) {
    return JsonValue::parse(text).value();
}

}  // namespace tessavo
