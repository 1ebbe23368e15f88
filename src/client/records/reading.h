#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

// Every record has a `read` that takes any JSON and never fails: a member that is missing or of another type is absent,
// or has its default. A record that the save file keeps also holds the `json` it was read from, and that is what gets
// stored, so members that we don't know survive.
namespace tessavo {

// Nothing unless `json` is an object or an array.
template <class Record>
std::optional<Record> readRecord(JsonView json) {
    if (!json.isTable()) return std::nullopt;
    return Record::read(json);
}

// The entries that are objects.
template <class Record>
std::vector<Record> readList(JsonView json) {
    std::vector<Record> records;
    for (const JsonView entry : json.values()) {
        if (entry.isObject()) records.push_back(Record::read(entry));
    }
    return records;
}

// Tells a missing list from an empty one, for replies that leave what is stored alone unless they carry the list.
template <class Record>
std::optional<std::vector<Record>> readListIfAny(JsonView json) {
    if (!json.isTable()) return std::nullopt;
    return readList<Record>(json);
}

// The entries that are texts.
inline std::vector<std::string> readTexts(JsonView json) {
    std::vector<std::string> texts;
    for (const JsonView entry : json.values()) {
        if (auto text = entry.text()) texts.push_back(std::move(*text));
    }
    return texts;
}

}  // namespace tessavo
