/*
 * Times two pages under heavy data: opening the trending page with 1,000 entries, and refilling an
 * inbox page that is already open with 500 messages. The data is built before the loop, and the
 * work runs inside a loop dispatch.
 */
#include <fmt/core.h>

#include "app/inbox/overlay_inbox.h"
#include "app/tracking/overlay_trending.h"
#include "support/online_driver.h"
#include "table.h"

namespace tessavo {
namespace {

void OpenTrendingPage(benchmark::State& state) {
    const ScreenDriver screen({.screen = kTallScreen});
    std::vector<TrendingItem> items;
    for (int rank = 1; rank <= 1000; ++rank) {
        // Counts rise with the rank from 12,345 to 12,345,000, which still fits an int.
        items.push_back({.tag = {.search = fmt::format("photooftheday{}", rank), .count = rank * 12'345}});
    }
    for (auto _ : state) loop().dispatch([&] { openOnTop<overlay_trending>({.trending = items}).clean(); });
    setBudget(state, "Opening the trending page with 1,000 entries", 16ms);
}
BENCHMARK(OpenTrendingPage);

void BuildConversation(benchmark::State& state) {
    OnlineDriver screen;
    const std::vector<InboxMessage> conversation(
        500, {.sender_id = "support",
              .body = "Thanks for writing to us. We have looked into it, and the next version will have more graphs.",
              .sent_at = ScreenDriver::kStartTime,
              .read_at = ScreenDriver::kStartTime});
    // Opened and settled once, so an iteration pays for the update alone.
    auto& page = openOnTop<overlay_inbox>();
    screen.settle();
    for (auto _ : state) loop().dispatch([&] { page.update(conversation); });
    setBudget(state, "Building a conversation of 500 messages", 100ms);
}
BENCHMARK(BuildConversation);

}  // namespace
}  // namespace tessavo
