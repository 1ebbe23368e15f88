#pragma once

#include "client/records/search.h"
#include "platform/display/group.h"

// The plain blocks of the profile tab. Each is added to `parent` for the tab to place.
namespace tessavo {

// The account's round picture, with the badge of a verified account.
Node& addAccountPicture(Group& parent, const SearchRecord& account);

// Invites a user without an account to look it up.
Node& createFirstTimeUserHelp(Group& parent, double width, Callback<> onSearch);

Node& addFeatureRequestButton(Group& parent, double width, Callback<> onTap);

}  // namespace tessavo
