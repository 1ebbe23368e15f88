/*
 * Prints the benchmarks' results as table rows and remembers whether one missed its budget. Rows
 * come in two ways: setBudget stores a label and a limit in the benchmark's state, from which
 * TableReporter later makes a row, or a function run by runOnce prints its own. Both end in
 * printRow, which sets the flag that allBudgetsMet reads, so that call belongs after all
 * benchmarks.
 */
#include "table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>

namespace tessavo {
namespace {

// The counter's name ties setBudget to ReportRuns.
constexpr const char* kBudget = "budget";

bool anyMissed = false;

// The table is Markdown, so that it can go into the README as it stands.
void printLine(std::string_view what, std::string_view measured, std::string_view budget, std::string_view met) {
    fmt::print("| {:<64} | {:<44} | {:<20} | {:<3} |\n", what, measured, budget, met);
    std::fflush(stdout);
}

}  // namespace

void printHeading() {
    printLine("What", "Measured", "Budget", "Met");
    printLine("---", "---", "---", "---");
}

void printRow(const Row& row) {
    printLine(row.what, row.measured, row.budget, row.met ? "yes" : "NO");
    // Once set, the flag stays set; later rows that are met do not clear it.
    anyMissed |= !row.met;
}

void printTime(std::string what, Duration time, Duration budget) {
    // Two decimals below 1 ms, otherwise one. The unrounded time is compared, so 7.96 ms against 8
    // ms prints as 8.0 and is still met.
    printRow({std::move(what), fmt::format("{:.{}f} ms", time.count(), time.count() < 1 ? 2 : 1),
              fmt::format("under {:g} ms", budget.count()), time < budget});
}

void printRatio(std::string what, double figure, double yardstick, std::string_view unit, double largestRatio) {
    printRow({std::move(what),
              fmt::format("{:.2f}x ({:.1f} against {:.1f} {})", figure / yardstick, figure, yardstick, unit),
              fmt::format("at most {:g}x", largestRatio), figure <= largestRatio * yardstick});
}

bool allBudgetsMet() {
    return !anyMissed;
}

void setBudget(benchmark::State& state, const std::string& what, Duration budget) {
    state.SetLabel(what);
    state.counters[kBudget] = budget.count();
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            // Budget stays empty and met stays false, so a failed benchmark counts as a miss. Runs
            // with neither an error nor a budget get no row here.
            printRow({run.benchmark_name(), run.error_message});
        } else if (const auto budget = run.counters.find(kBudget); budget != run.counters.end()) {
            // The accumulated time is in seconds for all iterations together; the conversion to
            // Duration turns it into milliseconds.
            const std::chrono::duration<double> total(run.real_accumulated_time);
            printTime(run.report_label, total / run.iterations, Duration(budget->second.value));
        }
    }
}

void runOnce(benchmark::State& state, void (*measure)()) {
    for (auto _ : state) {
        try {
            measure();
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
    }
}

// Takes a copy, because it sorts. For 21 values and 50 percent, 10.5 is rounded up to 11, which is
// index 10. The percentage must be above 0 and at most 100.
double percentile(std::vector<double> values, double percent) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(percent * static_cast<double>(values.size()) / 100)) - 1];
}

}  // namespace tessavo
