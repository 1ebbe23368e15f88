#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/records/search.h"

namespace tessavo {

// How crowded the searched tags are, as the head of the tag panel tells it.
struct Popularity {
    std::string title;
    std::string label;    // The mean post count; "-1" where there is none to show.
    double position = 0;  // Of the marker, from 0 to 1.
};

// Whether the first term was a tag. A curated list has no terms.
bool isTagSearch(const std::vector<SearchRecord>& searches);

// Whether it was a tag search of which the site restricts no counted term.
bool isTrackable(const std::vector<SearchRecord>& searches);

// Nothing unless it was a tag search of which some term has a count.
std::optional<Popularity> popularityOf(const std::vector<SearchRecord>& searches);

}  // namespace tessavo
