#pragma once

#include "client/records/catalogue.h"
#include "client/records/game.h"
#include "client/records/inbox.h"
#include "client/records/search.h"
#include "client/records/series.h"
#include "client/records/tracking.h"

// The `data` of the operations that do not answer with one bare record. A member that the reply lacks is absent rather
// than empty, so that the caller can keep what it has stored.
namespace tessavo {

struct PromotionsData {
    std::optional<std::vector<TrackedTag>> promotions;
    std::optional<AlertEvents> events;

    static PromotionsData read(JsonView json);
};

struct TrendingData {
    std::optional<std::vector<TrendingItem>> today;

    static TrendingData read(JsonView json);
};

struct InboxData {
    std::optional<Inbox> inbox;

    static InboxData read(JsonView json);
};

struct GraphData {
    std::optional<std::vector<GraphSet>> graphs;

    static GraphData read(JsonView json);
};

struct TopTagsData {
    std::optional<std::vector<TopTag>> toptags;

    static TopTagsData read(JsonView json);
};

struct GameData {
    std::optional<GameOptions> options;

    static GameData read(JsonView json);
};

struct AutocompleteData {
    std::optional<std::vector<AutocompleteItem>> autocomplete;

    static AutocompleteData read(JsonView json);
};

}  // namespace tessavo
