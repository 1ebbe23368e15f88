/*
 * Stores and lists recent searches, with one object in the save record for each site. Both
 * functions edit that object in place: addToHistory() puts in an entry, and getSortedHistory()
 * trims the object while it reads it.
 */
#include "app/search/search_history.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/QV_Globals.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr std::size_t kEntriesKept = 20;

const char* saveKeyOf(SocialSite site) {
    if (site == SocialSite::TikTok) return "historyTiktok";
    return site == SocialSite::Ai ? "historyAI" : "history";
}

}  // namespace

void addToHistory(const std::string& text, SocialSite site) {
    Json& history = QVG.saveFile.editObject(saveKeyOf(site));
    for (const auto& [key, entry] : JsonView(history).members()) {
        if (entry["username"].textual() == text) history.erase(key);
    }
    const std::int64_t now = loop().epochSeconds();
    // The key is the second as text, so a second search within it overwrites the first.
    history[std::to_string(now)] = {{"username", text}, {"timestamp", now}};
}

std::vector<HistoryEntry> getSortedHistory(SocialSite site) {
    Json& history = QVG.saveFile.editObject(saveKeyOf(site));
    std::vector<std::pair<std::string, HistoryEntry>> entries;
    for (const auto& [key, entry] : JsonView(history).members()) {
        const auto text = entry["username"].textual();
        // An entry without text is passed over, neither returned nor deleted. One without a time
        // counts as 0 and so sorts as the oldest.
        if (text) entries.emplace_back(key, HistoryEntry{*text, entry["timestamp"].integer().value_or(0)});
    }
    std::ranges::stable_sort(entries, std::greater{}, [](const auto& keyed) { return keyed.second.timestamp; });

    std::vector<HistoryEntry> newest;
    for (auto& [key, entry] : entries) {
        if (newest.size() < kEntriesKept) {
            newest.push_back(std::move(entry));
        } else {
            // Erases by the key kept beside the entry, as a stored timestamp may be missing or
            // differ from it. With 23 entries, the last 3 go.
            history.erase(key);
        }
    }
    return newest;
}

}  // namespace tessavo
