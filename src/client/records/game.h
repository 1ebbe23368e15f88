#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/json.h"

namespace tessavo {

// One hashtag of the daily game.
struct GameOption {
    std::string id;
    std::int64_t result_count = 0;
    JsonValue json;

    static GameOption read(JsonView json);
};

// A day's options by their position, from 1.
using GameOptions = std::map<std::int64_t, GameOption>;

// Reads a list, or a map from positions as text.
GameOptions readGameOptions(JsonView json);
// Writes the map form.
JsonValue writeGameOptions(const GameOptions& options);

}  // namespace tessavo
