#include "app/results/bubble_places.h"

#include "widgets/behaviours/chip_flow.h"

namespace tessavo::bubbles {
namespace {

constexpr double kStackPitch = 1.1 * kHeight;

double rowWidth(std::span<const double> widths, const ShapeRow& row) {
    double sum = 0;
    for (const std::size_t index : row) sum += widths[index] + kMargin;
    return sum;
}

// How far a bubble's body may reach, were it to start where its left cap does: not so far that a cap is cut off.
double flowRight(double caps, double viewWidth) {
    return std::min(0.95 * viewWidth - kMargin, viewWidth - caps);
}

}  // namespace

double widestBody(double caps, double viewWidth) {
    return flowRight(caps, viewWidth) - 2 * kMargin;
}

Arrangement flow(std::span<const double> widths, double caps, double viewWidth) {
    ChipFlow rows({.left = kMargin, .right = flowRight(caps, viewWidth), .gap = kMargin, .rowPitch = kRowPitch});
    Arrangement result;
    for (const double width : widths) result.places.push_back(Place{rows.place(width, width - caps)});
    result.end = rows.y();
    return result;
}

Arrangement stack(std::span<const double> widths) {
    Arrangement result;
    double y = 0;
    for (const double width : widths) {
        result.places.push_back(Place{{kMargin + width / 2, y}});
        result.end = y + kHeight;
        y += kStackPitch;
    }
    return result;
}

Arrangement shape(std::span<const double> widths, const std::vector<ShapeRow>& rows, bool centred, double viewWidth) {
    Arrangement result{.places = std::vector<std::optional<Place>>(widths.size())};
    const double middle = viewWidth / 2;
    for (std::size_t number = 0; number < rows.size(); ++number) {
        const ShapeRow& row = rows[number];
        const double y = static_cast<double>(number) * kRowPitch;
        result.end = y;
        if (row.empty()) continue;
        const double width = rowWidth(widths, row);
        double left = kMargin;
        // The pyramid's tip stands in the very middle.
        if (centred) left = middle - (number == 0 ? widths[row.front()] : width) / 2;
        const double right = left + width - kMargin;

        // A row too long for the screen shrinks towards where it starts, or towards the middle of a pyramid.
        const double anchor = centred ? middle : left;
        double scale = 1;
        if (left < 0 || right > viewWidth) {
            scale = (viewWidth - kMargin - anchor) / (right - anchor);
            if (centred) scale = std::min(scale, (anchor - kMargin) / (anchor - left));
        }
        double x = left;
        for (const std::size_t index : row) {
            result.places[index] = Place{{anchor + scale * (x + widths[index] / 2 - anchor), y}, scale};
            x += widths[index] + kMargin;
        }
    }
    return result;
}

}  // namespace tessavo::bubbles
