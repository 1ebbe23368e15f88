#pragma once

#include "app/results/popularity.h"
#include "platform/display/group.h"

namespace tessavo {

// A strip that reddens towards "crowded", with a marker and the post count where the searched tags stand on it.
class PopularityBar : public Group {
public:
    struct Options {
        double width = 0;
        Popularity popularity;
    };

    explicit PopularityBar(const Options& options);
};

}  // namespace tessavo
