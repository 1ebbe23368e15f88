#include <QApplication>

#include <gtest/gtest.h>

#include "table.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // A driver that does not find what it is told to tap must not go on to measure the wrong screen.
    GTEST_FLAG_SET(throw_on_failure, true);

    tessavo::printHeading();
    tessavo::TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return tessavo::allBudgetsMet() ? 0 : 1;
}
