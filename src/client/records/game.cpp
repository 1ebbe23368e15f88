/*
 * Converts game options between JSON and a map by position, reading a list or an object but
 * writing an object whose keys are the positions.
 */
#include "client/records/game.h"

#include "client/records/writing.h"

namespace tessavo {

GameOption GameOption::read(JsonView json) {
    return {.id = json["id"].textual().value_or(""),
            .result_count = json["result_count"].integer().value_or(0),
            .json = JsonValue(json)};
}

GameOptions readGameOptions(JsonView json) {
    GameOptions options;
    const auto add = [&](std::int64_t position, JsonView option) {
        // Positions start at 1, so the 0 that stands for a key without a number drops out.
        if (position >= 1 && option.isObject()) options[position] = GameOption::read(option);
    };
    std::int64_t position = 0;
    // Skipped entries still count: in a list of an object, null and an object, the last gets
    // position 3.
    for (const JsonView option : json.items()) add(++position, option);
    for (const auto& [key, option] : json.members()) add(toInteger(parseNumber(key).value_or(0)), option);
    return options;
}

JsonValue writeGameOptions(const GameOptions& options) {
    Json all = Json::object();
    for (const auto& [position, option] : options) {
        // Starts from the option's own JSON, so that fields without a typed member survive.
        Json& written = all[std::to_string(position)] = objectFrom(option.json);
        written["id"] = option.id;
        written["result_count"] = option.result_count;
    }
    return JsonValue(std::move(all));
}

}  // namespace tessavo
