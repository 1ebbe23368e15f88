#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace tessavo {

// The bounds may come in either order.
double clamp(double value, double lower, double upper);
int sign(double value);

// The amount is held between 0 and 1.
double lerp(double start, double end, double amount);
Point pointLerp(Point start, Point end, double amount);
// Always opaque.
Color colorLerp(Color start, Color end, double amount);

double moveTowards(double from, double to, double largestStep);
// From 0 up to, but not including, 360.
double normalizeAngle(double degrees);
// Division rounded down.
double int_div(double dividend, double divisor);
// A whole number from `lowest` to `highest`, each with the same chance. For effects, not for secrets.
int randomInteger(int lowest, int highest);
// Makes the numbers from here on repeatable.
void seedRandom(unsigned seed);
double getDistance(Point first, Point second);
// Edges that touch count.
bool intersect(const Box& first, const Box& second);

// Where `value` lies between `minimum` (0) and `maximum` (1), capped from above only; 1 when the two are equal.
double normalize(double value, double maximum, double minimum);

// The values 90, 180 and 365 days after the first point.
struct TrendPrediction {
    double month3 = 0;
    double month6 = 0;
    double year = 0;
};

// Extends the least-squares line through points whose x is in seconds. Nothing for fewer than four.
std::optional<TrendPrediction> trendlinePrediction(const std::vector<Point>& points);

}  // namespace tessavo
