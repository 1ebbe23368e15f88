#include "client/records/saved.h"

#include "client/records/reading.h"
#include "client/records/writing.h"
#include "framework/QV_Globals.h"

namespace tessavo::saved {

std::string userId() {
    return QVG.saveFile.typed("user_id").textual().value_or("");
}

std::optional<double> coins() {
    return QVG.saveFile["coins"].number();
}

ServerSettings settings() {
    return ServerSettings::read(QVG.saveFile["settings"]);
}

std::vector<TrackedTag> promotions() {
    return readList<TrackedTag>(QVG.saveFile["promotions"]);
}

std::optional<std::vector<TrackedTag>> promotionsIfAny() {
    return readListIfAny<TrackedTag>(QVG.saveFile["promotions"]);
}

void setPromotions(const std::vector<TrackedTag>& promotions) {
    QVG.saveFile.set("promotions", sourcesOf(promotions));
}

void removePromotion(std::string_view tag) {
    auto tracked = promotions();
    std::erase_if(tracked, [&](const TrackedTag& entry) { return entry.is(tag); });
    setPromotions(tracked);
}

AlertEvents events() {
    return AlertEvents::read(QVG.saveFile["events"]);
}

void setEvents(const AlertEvents& events) {
    QVG.saveFile.set("events", events.json);
}

void setAlertSwitches(const std::string& tag, const std::vector<AlertSwitch>& switches) {
    Json& current = QVG.saveFile.editObject("events")["current"];
    if (!current.is_object()) current = Json::object();
    current[tag] = sourcesOf(switches);
}

void removeAlertSwitches(const std::string& tag) {
    if (QVG.saveFile["events"]["current"].isObject()) QVG.saveFile.editObject("events")["current"].erase(tag);
}

std::vector<TrendingItem> trending() {
    return readList<TrendingItem>(QVG.saveFile["trending"]);
}

void setTrending(const std::vector<TrendingItem>& trending) {
    QVG.saveFile.set("trending", sourcesOf(trending));
}

Inbox inbox() {
    return Inbox::read(QVG.saveFile["inbox"]);
}

void setInbox(const Inbox& inbox) {
    QVG.saveFile.set("inbox", inbox.json);
}

void setMessageRead(JsonView id, std::int64_t time) {
    if (!QVG.saveFile["inbox"].isArray()) return;
    for (Json& message : QVG.saveFile.editArray("inbox")) {
        if (message.is_object() && JsonView(message)["id"].raw() == id.raw()) message["read_at"] = time;
    }
}

std::optional<UserProfile> userProfile() {
    return readRecord<UserProfile>(QVG.saveFile["userProfile"]);
}

void setUserProfile(const UserProfile& profile) {
    QVG.saveFile.set("userProfile", profile.write());
}

std::map<std::string, TopTag> selectedTopTags() {
    std::map<std::string, TopTag> selected;
    for (const auto& [id, tag] : QVG.saveFile["selectedTopTags"].members()) {
        if (tag.isObject()) selected[id] = TopTag::read(tag);
    }
    return selected;
}

void setSelectedTopTags(const std::map<std::string, TopTag>& selected) {
    Json all = Json::object();
    for (const auto& [id, tag] : selected) all[id] = tag.json.view().raw();
    QVG.saveFile.set("selectedTopTags", all);
}

std::vector<AutocompleteItem> autocomplete() {
    return readList<AutocompleteItem>(QVG.saveFile["autocomplete"]);
}

void setAutocomplete(const std::vector<AutocompleteItem>& suggestions) {
    QVG.saveFile.set("autocomplete", sourcesOf(suggestions));
}

std::optional<ListCatalogue> catalogue() {
    return readRecord<ListCatalogue>(QVG.saveFile["hash"]);
}

void setCatalogue(const ListCatalogue& catalogue) {
    QVG.saveFile.set("hash", catalogue.json);
}

}  // namespace tessavo::saved
