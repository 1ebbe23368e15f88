#pragma once

#include "client/records/catalogue.h"
#include "client/records/inbox.h"
#include "client/records/search.h"
#include "client/records/tracking.h"

// The keys of the save record that hold the server's records. A key that is missing or damaged reads as empty. Each
// call reads the key afresh, so take the answer once rather than in a loop.
namespace tessavo::saved {

std::string userId();
std::optional<double> coins();
ServerSettings settings();

std::vector<TrackedTag> promotions();
// Nothing when what is stored is no list at all, which the tracking card tells from an empty list.
std::optional<std::vector<TrackedTag>> promotionsIfAny();
void setPromotions(const std::vector<TrackedTag>& promotions);
// Takes out the tracked tag of that name, in whatever letter case.
void removePromotion(std::string_view tag);

AlertEvents events();
void setEvents(const AlertEvents& events);
// Replaces one tag's switches and leaves the rest of the events alone.
void setAlertSwitches(const std::string& tag, const std::vector<AlertSwitch>& switches);
void removeAlertSwitches(const std::string& tag);

std::vector<TrendingItem> trending();
void setTrending(const std::vector<TrendingItem>& trending);

Inbox inbox();
void setInbox(const Inbox& inbox);
// Stamps the message with that id, if the conversation holds it.
void setMessageRead(JsonView id, std::int64_t time);

// Nothing before the first lookup of the user's own account.
std::optional<UserProfile> userProfile();
void setUserProfile(const UserProfile& profile);

// By the tags' `id`.
std::map<std::string, TopTag> selectedTopTags();
void setSelectedTopTags(const std::map<std::string, TopTag>& selected);

std::vector<AutocompleteItem> autocomplete();
void setAutocomplete(const std::vector<AutocompleteItem>& suggestions);

// The key `hash`; nothing before the first load.
std::optional<ListCatalogue> catalogue();
void setCatalogue(const ListCatalogue& catalogue);

}  // namespace tessavo::saved
