#include "app/results/overlay_hashtags.h"
#include "support/app_driver.h"
#include "table.h"

namespace tessavo {
namespace {

// The time also holds the sample server's work and the way over loopback, so the app's own share is smaller.
void ReplyToFirstFrameOfFiftyTags(benchmark::State& state) {
    AppDriver app;
    app.wire().hold("apis/info/v2/");
    for (auto _ : state) {
        state.PauseTiming();
        if (app.find<overlay_hashtags>()) app.back();
        QVG.saveFile.set("settings", JsonValue::parse(R"({"block_local": true})").value());
        app.search("#travel");
        state.ResumeTiming();

        app.wire().release();
        awaitReplies();
        app.paint();

        state.PauseTiming();
        if (!app.find<overlay_hashtags>()) state.SkipWithError("no result opened");
        app.settle();
        state.ResumeTiming();
    }
    setBudget(state, "From the reply to the first frame of a 50-tag result", 16ms);
}
BENCHMARK(ReplyToFirstFrameOfFiftyTags)->UseRealTime()->Iterations(30);

}  // namespace
}  // namespace tessavo
