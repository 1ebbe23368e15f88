/*
 * Checks the save file key by key: a value of the expected type stays, and a missing or different
 * one gives way to a default.
 */
#include "app/main_scene/check_save_file.h"

#include "framework/setup.h"

namespace tessavo {

void checkSaveFile(SaveRecord& record) {
    // Erased first, so that the array loop below finds nothing under this key and starts it anew.
    record.erase("autocomplete");
    for (const char* key : {"coins", "accountsTracked", "accountsAllowed"}) {
        if (!record[key].number()) record.set(key, 0);
    }
    for (const char* key : {"history", "historyTiktok", "historyAI", "selectedTopTags"}) {
        if (!record[key].isTable()) record.editObject(key);
    }
    for (const char* key : {"autocomplete", "promotions", "trending"}) {
        if (!record[key].isTable()) record.editArray(key);
    }
    if (!record["socialSite"].text()) record.set("socialSite", "instagram");
    if (!record["colorScheme"].number()) record.set("colorScheme", static_cast<int>(setup.COLOR_SCHEME));
}

}  // namespace tessavo
