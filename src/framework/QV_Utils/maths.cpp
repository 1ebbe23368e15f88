/*
 * Does small calculations on numbers, points, colours and boxes, draws random integers and
 * predicts a trend. The interpolations of points and colours go component by component through the
 * one for numbers, which limits the amount. Random numbers come from a single engine, so seeding
 * it affects all later draws.
 */
#include "framework/QV_Utils/maths.h"

#include <cmath>
#include <random>

#include "framework/QV_Utils/time_format.h"

namespace tessavo {
namespace {

constexpr double kFullTurn = 360;
constexpr std::size_t kFewestTrendPoints = 4;

std::minstd_rand& engine() {
    // Created and seeded on the first call, then kept for the rest of the run.
    static std::minstd_rand engine{std::random_device{}()};
    return engine;
}

}  // namespace

double clamp(double value, double lower, double upper) {
    // The bounds are sorted first because std::clamp is undefined when the lower exceeds the
    // upper.
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

int sign(double value) {
    if (value > 0) return 1;
    return value < 0 ? -1 : 0;
}

double lerp(double start, double end, double amount) {
    return (end - start) * clamp(amount, 0, 1) + start;
}

Point pointLerp(Point start, Point end, double amount) {
    return {lerp(start.x, end.x, amount), lerp(start.y, end.y, amount)};
}

Color colorLerp(Color start, Color end, double amount) {
    return {lerp(start.r, end.r, amount), lerp(start.g, end.g, amount), lerp(start.b, end.b, amount)};
}

double moveTowards(double from, double to, double largestStep) {
    // Answers the target itself once it is within one step, so repeated calls do not overshoot:
    // towards 10 by 3, 2 gives 5 and 9 gives 10.
    return std::abs(to - from) <= largestStep ? to : from + sign(to - from) * largestStep;
}

double normalizeAngle(double degrees) {
    // The remainder keeps the sign of the angle: 450 leaves 90, but -90 stays -90 and needs the
    // full turn added to give 270.
    const double rest = std::fmod(degrees, kFullTurn);
    // A tiny negative rest rounds up to a full turn.
    return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

double int_div(double dividend, double divisor) {
    // Rounds towards minus infinity, unlike integer division: -7 by 2 is -4.
    return std::floor(dividend / divisor);
}

int randomInteger(int lowest, int highest) {
    // Requires that `lowest` is not above `highest`; the distribution is undefined otherwise.
    return std::uniform_int_distribution(lowest, highest)(engine());
}

void seedRandom(unsigned seed) {
    engine().seed(seed);
}

double getDistance(Point first, Point second) {
    return std::hypot(first.x - second.x, first.y - second.y);
}

bool intersect(const Box& first, const Box& second) {
    return first.left <= second.right && second.left <= first.right && first.top <= second.bottom &&
           second.top <= first.bottom;
}

double normalize(double value, double maximum, double minimum) {
    // The comparison avoids a division by zero. Values under the minimum turn negative: -5 between
    // 0 and 10 gives -0.5.
    return maximum == minimum ? 1 : std::min(1.0, (value - minimum) / (maximum - minimum));
}

std::optional<TrendPrediction> trendlinePrediction(const std::vector<Point>& points) {
    if (points.size() < kFewestTrendPoints) return std::nullopt;
    Point sum;
    double sumOfProducts = 0;
    double sumOfSquares = 0;
    for (const Point& point : points) {
        // Counting from the first point keeps the squares of time stamps from swallowing their differences.
        const double x = point.x - points.front().x;
        sum = sum + Point{x, point.y};
        sumOfProducts += x * point.y;
        sumOfSquares += x * x;
    }
    const auto count = static_cast<double>(points.size());
    const double divisor = count * sumOfSquares - sum.x * sum.x;
    // The divisor is 0 when all points share one x. The line is then flat at the mean: 1, 2, 3 and
    // 6 predict 3 throughout.
    const double slope = divisor == 0 ? 0 : (count * sumOfProducts - sum.x * sum.y) / divisor;
    const double intercept = (sum.y - slope * sum.x) / count;
    // As x counts from the first point, the intercept is the line's value there. Starting at 10
    // and rising by 1 a day, it reaches 100 after 90 days.
    const auto afterDays = [&](int days) { return slope * days * kSecondsPerDay + intercept; };
    return TrendPrediction{afterDays(90), afterDays(180), afterDays(365)};
}

}  // namespace tessavo
