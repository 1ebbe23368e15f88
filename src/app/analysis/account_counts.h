#pragma once

#include "client/records/search.h"
#include "platform/display/group.h"

namespace tessavo {

// An account's posts, followers and following on one line, in black. A count that is missing is left out.
class AccountCounts : public Group {
public:
    struct Options {
        Metrics metrics;
        double fontSize = 0;
        double gap = 0;
        double room = 0;  // Long words and large counts shrink to it together, so that the three stay one size.
    };

    explicit AccountCounts(const Options& options);
};

}  // namespace tessavo
