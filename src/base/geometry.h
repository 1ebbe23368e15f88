/*
 * Plain value types for layout, with arithmetic that works at compile time. A box stores its
 * edges, and its size and centre are worked out from them on demand. Nothing checks that the edges
 * are in order, so whoever fills a box by hand must keep left <= right and top <= bottom.
 */
#pragma once

#include <algorithm>

namespace tessavo {

// Places and sizes are in content units; x grows to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

// An upright rectangle, given by its edges.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // A size of 40 by 20 around (100, 50) gives the edges 80, 40, 120 and 60.
    static constexpr Box around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // All four edges count as inside, so a point on the border between two adjoining boxes is in
    // both.
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    [[nodiscard]] constexpr bool contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    // Edges that only touch do not count.
    [[nodiscard]] constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    // An empty box still counts with its position: a default box united with {5, 5, 10, 10} gives
    // {0, 0, 10, 10}.
    [[nodiscard]] constexpr Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // Empty, with a width or height of 0, where the two do not overlap.
    [[nodiscard]] constexpr Box intersected(const Box& other) const {
        const Box both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom)};
        // For x ranges 0 to 10 and 20 to 30, `both` has left 20 and right 10; raising right to 20
        // makes the width 0 rather than -10.
        return {both.left, both.top, std::max(both.left, both.right), std::max(both.top, both.bottom)};
    }
    // A negative margin shrinks the box. Beyond half the width or height the edges would cross.
    [[nodiscard]] constexpr Box grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    bool operator==(const Box&) const = default;
};

// The order of the fields matters for brace initialisation: top, left, bottom, right.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const Insets&) const = default;
};

}  // namespace tessavo
