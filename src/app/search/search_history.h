#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/social_site.h"

// Each site's recent searches, which the save record keeps under the second at which they were made.
namespace tessavo {

struct HistoryEntry {
    std::string username;  // The searched text, whether tags or an account.
    std::int64_t timestamp = 0;
};

// Takes the place of an older entry with the same text, and of another one from the same second.
void addToHistory(const std::string& text, SocialSite site);

// The 20 newest entries, newest first. Older ones are deleted from the save record.
std::vector<HistoryEntry> getSortedHistory(SocialSite site);

}  // namespace tessavo
