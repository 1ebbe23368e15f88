#pragma once

#include <cmath>
#include <numbers>

#include "base/geometry.h"

namespace tessavo {

// An affine map from one coordinate system to another.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1;
    Point shift;

    // Scales, then turns clockwise by `degrees`, then moves to `place`.
    static Matrix placing(Point place, double xScale, double yScale, double degrees) {
        if (degrees == 0) return {xScale, 0, 0, yScale, place};
        const double sine = std::sin(degrees * std::numbers::pi / 180);
        const double cosine = std::cos(degrees * std::numbers::pi / 180);
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, place};
    }

    [[nodiscard]] bool isUpright() const { return b == 0 && c == 0; }

    [[nodiscard]] Point map(Point point) const {
        return Point{a * point.x + c * point.y, b * point.x + d * point.y} + shift;
    }

    // The smallest upright box around the mapped one.
    [[nodiscard]] Box map(const Box& box) const {
        return Box::around(map(box.center()), {std::abs(a) * box.width() + std::abs(c) * box.height(),
                                               std::abs(b) * box.width() + std::abs(d) * box.height()});
    }

    // The point that maps to `point`; infinitely far away when the matrix has collapsed everything.
    [[nodiscard]] Point unmap(Point point) const {
        const double determinant = a * d - b * c;
        if (determinant == 0) return {HUGE_VAL, HUGE_VAL};
        const Point p = point - shift;
        return {(d * p.x - c * p.y) / determinant, (a * p.y - b * p.x) / determinant};
    }

    // `inner` first, then this.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, map(inner.shift)};
    }
};

}  // namespace tessavo
