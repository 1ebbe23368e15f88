#pragma once

#include "base/geometry.h"

namespace tessavo {

// Finds the places of chips that flow from left to right and wrap into rows.
class ChipFlow {
public:
    struct Options {
        double left = 0;   // Where the first chip of a row starts.
        double right = 0;  // A chip that would pass this starts a new row, even when its row is still empty.
        double y = 0;      // Of the first row.
        double gap = 8;    // Between neighbours in a row.
        double rowPitch = 48;
    };

    explicit ChipFlow(Options options) : options_(options), x_(options.left) {}

    // The centre of the next chip, on its row's y.
    Point place(double width) { return place(width, width); }
    // The same for a chip of which only `widthThatMustFit` counts against the right edge, such as a pill's middle.
    Point place(double width, double widthThatMustFit) {
        if (x_ + widthThatMustFit > options_.right) newRow();
        const Point center{x_ + width / 2, y()};
        x_ += width + options_.gap;
        return center;
    }

    void newRow() {
        x_ = options_.left;
        ++rows_;
    }

    // The rows begun so far, from 1, and the y of the last. A cloud of limited height looks at them after `place`.
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] double y() const { return options_.y + (rows_ - 1) * options_.rowPitch; }

private:
    Options options_;
    double x_;
    int rows_ = 1;
};

}  // namespace tessavo
