#pragma once

#include <array>

#include "app/tracking/day_profile.h"
#include "framework/ScreenObject.h"

namespace tessavo {

// The last day of one series as 24 hourly bars, the oldest at the left. It lies along the bottom of a tracked tag's row
// and shares that row's origin. A tap on a bar tells its hour and value.
class BarGraph : public Group {
public:
    using Options = Size;  // The row's.
    explicit BarGraph(Size rowSize);

    // Closes the popup and draws the series; one that is too short for a day leaves the graph as it was.
    void show(Metric metric, const Series& series, bool animate);

    void hideInfo();
    [[nodiscard]] bool isInfoOpen() const { return static_cast<bool>(popup_); }

private:
    struct Bar {
        Handle<Shape> shape;
        std::optional<std::int64_t> time;
        std::vector<InfoRow> info{InfoRow{}};
    };

    void addBar(std::size_t slot);
    void setHeight(const Bar& bar, double share);
    void addHourSpan(const Bar& bar);
    void addHealthLine(double slope);
    void showInfo(const Bar& bar);
    void addPopupCard(const Bar& bar);
    void colorBars(Color color);

    Box row_;
    Box area_;
    Group& barLayer_;
    // The hour span or the health line.
    Group& notes_;
    std::array<Bar, kHoursPerDay> bars_;
    Handle<Group> popup_;
};

}  // namespace tessavo
