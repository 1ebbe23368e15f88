#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

// Tracked tags as the server writes them, for tests.
namespace tessavo {

// The values are newest first.
inline std::string seriesJson(const std::vector<double>& values) {
    return fmt::format(R"([{{"y":{}}}])", fmt::join(values, R"(},{"y":)"));
}

// A set of post counts of which only the two ends matter.
inline std::string countsJson(std::size_t points, double newest, double oldest, std::string amt = "") {
    std::vector<double> values(points, oldest);
    values.front() = newest;
    return fmt::format(R"({{"meta":{{"amt":{}}},"result_count":{}}})", amt.empty() ? std::to_string(points) : amt,
                       seriesJson(values));
}

}  // namespace tessavo
