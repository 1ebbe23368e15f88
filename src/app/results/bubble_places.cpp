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
    for (const double width : widths) result.places.emplace_back(rows.place(width, width - caps));
    result.end = rows.y();
    return result;
}

Arrangement stack(std::span<const double> widths) {
    Arrangement result;
    double y = 0;
    for (const double width : widths) {
        result.places.emplace_back(Point{kMargin + width / 2, y});
        result.end = y + kHeight;
        y += kStackPitch;
    }
    return result;
}

Arrangement shape(std::span<const double> widths, const std::vector<ShapeRow>& rows, bool centred, double viewWidth) {
    double room = viewWidth;
    for (const ShapeRow& row : rows) room = std::max(room, rowWidth(widths, row) + kMargin);

    Arrangement result{.places = std::vector<std::optional<Point>>(widths.size()), .scale = viewWidth / room};
    double y = 0;
    for (const ShapeRow& row : rows) {
        double x = centred ? (room - rowWidth(widths, row) + kMargin) / 2 : kMargin;
        for (const std::size_t index : row) {
            result.places[index] = Point{x + widths[index] / 2, y};
            x += widths[index] + kMargin;
        }
        result.end = y;
        y += kRowPitch;
    }
    return result;
}

}  // namespace tessavo::bubbles
