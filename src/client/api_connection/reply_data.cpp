/*
 * Turns the `data` of a reply into the typed members that an operation's caller receives, each
 * read() picking out just the keys that it knows.
 */
#include "client/api_connection/reply_data.h"

#include "client/records/reading.h"

namespace tessavo {

PromotionsData PromotionsData::read(JsonView json) {
    return {readListIfAny<TrackedTag>(json["promotions"]), readRecord<AlertEvents>(json["events"])};
}

TrendingData TrendingData::read(JsonView json) {
    return {readListIfAny<TrendingItem>(json["today"])};
}

InboxData InboxData::read(JsonView json) {
    return {readRecord<Inbox>(json["inbox"])};
}

GraphData GraphData::read(JsonView json) {
    return {readListIfAny<GraphSet>(json["graphs"])};
}

TopTagsData TopTagsData::read(JsonView json) {
    return {readListIfAny<TopTag>(json["toptags"])};
}

GameData GameData::read(JsonView json) {
    // Without this check a missing `options` would come out as an empty map instead of an absent
    // one.
    if (!json["options"].isTable()) return {};
    return {readGameOptions(json["options"])};
}

AutocompleteData AutocompleteData::read(JsonView json) {
    return {readListIfAny<AutocompleteItem>(json["autocomplete"])};
}

}  // namespace tessavo
