#pragma once

#include <vector>

#include "client/records/search.h"

namespace tessavo {

// The engagement that it takes to be among the top posts of some tags: the usual one, and the lowest that got in.
struct TopPostPoints {
    double usual = 0;
    double lowest = 0;
};

// The means over all the records; one without both figures counts as 0.
TopPostPoints topPostPoints(const std::vector<SearchRecord>& records);

// The engagement of an account's latest posts; 0 when it is not known.
double accountPoints(const SearchRecord& account);

// The odds, from 1 to 99 percent, that a post with `ownPoints` ranks among those top posts.
int rankOdds(double ownPoints, TopPostPoints tags);

inline constexpr double kPinWidth = 42;

// How far from the left end of the points bar the two pins stand. They never overlap.
struct PinPlaces {
    double person = 0;
    double tag = 0;
};

PinPlaces pinPlaces(double ownPoints, double tagPoints, double barWidth);

}  // namespace tessavo
