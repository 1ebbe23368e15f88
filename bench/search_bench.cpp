#include <thread>

#include "client/scrapy/searcher.h"
#include "framework/setup.h"
#include "platform/loop/loop.h"
#include "platform/net/network.h"
#include "sample/http_server.h"
#include "support/wire.h"
#include "table.h"

namespace tessavo {
namespace {

constexpr Millis kServerDelay = 200ms;

// All terms of a search must be read in one round trip, also from a server that speaks only HTTP/1.1.
void TenTermsFromASlowSite(benchmark::State& state) {
    const sample::HttpServer site(0, [](const sample::Request&, int) {
        std::this_thread::sleep_for(kServerDelay);
        return sample::notFound();
    });
    setup.INSTAGRAM_WEB_URL = sample::originOf(site.port());
    const SystemClock clock;
    const Loop events(clock);

    for (auto _ : state) {
        // Every round pays for its own connections.
        const Network net;
        const OwnedLifetime owner;
        scrapy::Searcher searcher;
        const Lifetime search = searcher.getTags(owner, "a,b,c,d,e,f,g,h,i,j", [&](const auto& result) {
            if (!result) state.SkipWithError("the search failed");
        });
        pumpEventsUntil([&] { return !search.alive(); });
    }
    setBudget(state, "Ten terms from a site that takes 200 ms a request", 300ms);
}
BENCHMARK(TenTermsFromASlowSite)->UseRealTime();

}  // namespace
}  // namespace tessavo
