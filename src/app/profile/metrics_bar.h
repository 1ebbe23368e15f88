#pragma once

#include "client/records/search.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// The profile tab's three figures: the user's coins, which it keeps up to date, and the account's followers and
// following. Without an account each is "--".
class MetricsBar : public Group {
public:
    struct Options {
        double width = 0;
        Metrics metrics;
    };

    explicit MetricsBar(const Options& options);

private:
    // `column` is -1, 0 or 1. Answers the value's label.
    QV_Label& addColumn(int column, std::string value, std::string_view captionKey);

    double columnWidth_;
};

}  // namespace tessavo
