#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

// The one table that all benchmarks write to: what was measured, the figure, its budget, and whether that is met.
namespace tessavo {

using Duration = std::chrono::duration<double, std::milli>;

struct Row {
    std::string what;
    std::string measured;
    std::string budget;
    bool met = false;
};

void printHeading();
void printRow(const Row& row);
void printTime(std::string what, Duration time, Duration budget);
void printRatio(std::string what, double figure, double yardstick, std::string_view unit, double largestRatio);
[[nodiscard]] bool allBudgetsMet();

// Gives a benchmark its row, whose figure is the time that one iteration takes.
void setBudget(benchmark::State& state, const std::string& what, Duration budget);

// Prints the rows of the benchmarks that have called `setBudget`, and of those that have failed.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
};

// Registers a function that measures in a way of its own and prints its rows itself. It fails by throwing.
#define BENCHMARK_ONCE(function) BENCHMARK_CAPTURE(runOnce, function, function)->Name(#function)->Iterations(1)
void runOnce(benchmark::State& state, void (*measure)());

// The smallest value that `percent` of the values do not exceed.
double percentile(std::vector<double> values, double percent);

inline double median(std::vector<double> values) {
    return percentile(std::move(values), 50);
}

template <class Work>
double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Duration(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
double medianMilliseconds(const Work& work) {
    std::vector<double> times(21);
    for (double& time : times) time = millisecondsFor(work);
    return median(std::move(times));
}

}  // namespace tessavo
