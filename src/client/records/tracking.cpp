#include "client/records/tracking.h"

#include "base/utf8.h"
#include "client/records/reading.h"

namespace tessavo {
namespace {

template <class Record>
std::map<std::string, std::vector<Record>> readListsByTag(JsonView json) {
    std::map<std::string, std::vector<Record>> lists;
    for (const auto& [tag, list] : json.members()) {
        if (list.isTable()) lists[tag] = readList<Record>(list);
    }
    return lists;
}

}  // namespace

TrackedTag TrackedTag::read(JsonView json) {
    return {.id = json["id"].text().value_or(""),
            .nice_name = json["nice_name"].text(),
            .icon = json["icon"].text(),
            .created_time = json["created_time"].integer(),
            .result_count = json["result_count"].integer(),
            .metrics = Metrics::read(json["metrics"]),
            .stats = SeriesSet::read(json["stats"]),
            .stats2 = readRecord<SeriesSet>(json["stats2"]),
            .stats3 = readRecord<SeriesSet>(json["stats3"]),
            .json = JsonValue(json)};
}

bool TrackedTag::is(std::string_view tag) const {
    return !id.empty() && utf8::lower(id) == utf8::lower(tag);
}

AlertSwitch AlertSwitch::read(JsonView json) {
    return {.id = JsonValue(json["id"]),
            .description = json["description"].text().value_or(""),
            .enabled = json["enabled"].flag().value_or(true),
            .json = JsonValue(json)};
}

FiredAlert FiredAlert::read(JsonView json) {
    return {.description = json["description"].text().value_or(""), .end_time = json["end_time"].integer()};
}

AlertEvents AlertEvents::read(JsonView json) {
    return {.current = readListsByTag<AlertSwitch>(json["current"]),
            .history = readListsByTag<FiredAlert>(json["history"]),
            .json = JsonValue(json)};
}

TrendingItem TrendingItem::read(JsonView json) {
    const JsonView tag = json["tag"];
    return {.count = json["count"].integer(),
            .tag = {.search = tag["search"].text().value_or(""),
                    .nice_name = tag["nice_name"].text(),
                    .count = tag["count"].integer(),
                    .metrics = Metrics::read(tag["metrics"]),
                    .profile_picture = tag["profile_picture"].text(),
                    .icon = tag["icon"].text()},
            .json = JsonValue(json)};
}

}  // namespace tessavo
