#pragma once

#include <map>

#include "client/records/search.h"
#include "client/records/series.h"

namespace tessavo {

// One tag that the server tracks for the user; the server calls it a promotion.
struct TrackedTag {
    // The tag without "#".
    std::string id;
    std::optional<std::string> nice_name;
    std::optional<std::string> icon;
    // When tracking began, in seconds since 1970.
    std::optional<std::int64_t> created_time;
    std::optional<std::int64_t> result_count;
    Metrics metrics;
    // The last day, and the last week at twelve points a day and at one.
    SeriesSet stats;
    std::optional<SeriesSet> stats2;
    std::optional<SeriesSet> stats3;
    JsonValue json;

    static TrackedTag read(JsonView json);
    [[nodiscard]] std::string shownName() const { return nice_name.value_or(id); }
    // Letter case does not matter.
    [[nodiscard]] bool is(std::string_view tag) const;
};

// One alert that the user can turn on or off for a tracked tag.
struct AlertSwitch {
    // Goes back to the server as it came.
    JsonValue id;
    std::string description;
    bool enabled = true;
    JsonValue json;

    static AlertSwitch read(JsonView json);
};

struct FiredAlert {
    std::string description;
    // When it fired, in seconds since 1970.
    std::optional<std::int64_t> end_time;

    static FiredAlert read(JsonView json);
};

// The alerts of all tracked tags, by the tags' `id`.
struct AlertEvents {
    std::map<std::string, std::vector<AlertSwitch>> current;
    std::map<std::string, std::vector<FiredAlert>> history;
    JsonValue json;

    static AlertEvents read(JsonView json);
};

struct TrendingTag {
    std::string search;
    std::optional<std::string> nice_name;
    std::optional<std::int64_t> count;
    Metrics metrics;
    std::optional<std::string> profile_picture;
    std::optional<std::string> icon;

    [[nodiscard]] std::string shownName() const { return nice_name.value_or(search); }
    [[nodiscard]] std::optional<std::string> picture() const { return profile_picture ? profile_picture : icon; }
};

// One entry of today's trending list.
struct TrendingItem {
    std::optional<std::int64_t> count;
    TrendingTag tag;
    JsonValue json;

    static TrendingItem read(JsonView json);
};

}  // namespace tessavo
