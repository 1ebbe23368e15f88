#include <fmt/core.h>
#include <malloc.h>

#include "support/app_driver.h"
#include "table.h"

namespace tessavo {
namespace {

constexpr int kRounds = 1000;
constexpr int kWarmUpRounds = 50;  // They fill the caches of pictures and letters.
constexpr int kTags = 25;
constexpr double kFlatMebibytes = 1;

// The resident size would hide growth in the room that earlier benchmarks have freed.
double heapMebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void playRounds(AppDriver& app, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        app.search(fmt::format("#travel{}", round % kTags));
        app.paint();
        app.tap("ANALYZE");
        app.paint();
        app.back();
        app.back();
        // What the driver keeps for tests to look at is not the app's.
        app.logged.clear();
        app.events.clear();
        app.wire().forgetSent();
    }
}

void ManyRounds() {
    AppDriver app;
    playRounds(app, kWarmUpRounds);
    const double heapBefore = heapMebibytes();
    const std::size_t nodesBefore = Node::count();
    playRounds(app, kRounds);
    const double heap = heapMebibytes();
    printRow({"1,000 rounds of search, result, analysis and close: heap",
              fmt::format("{:.1f} MiB, then {:.1f} MiB", heapBefore, heap), "flat, within 1 MiB",
              heap < heapBefore + kFlatMebibytes});
    printRow({"The same rounds: nodes", fmt::format("{}, then {}", nodesBefore, Node::count()), "flat",
              Node::count() <= nodesBefore});
}
BENCHMARK_ONCE(ManyRounds);

}  // namespace
}  // namespace tessavo
