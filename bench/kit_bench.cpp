/*
 * Measures two costs of the interface kit: finding the font size at which a long text fits, and
 * building pop-ups. FitText runs as an ordinary benchmark with a budget per iteration, while
 * BuildPopups takes its own medians and prints one row for the slowest kind.
 */
#include <fmt/core.h>

#include "framework/QV_Utils/text_metrics.h"
#include "support/screen_driver.h"
#include "table.h"
#include "widgets/popups/QV_Alert.h"
#include "widgets/popups/QV_Message.h"
#include "widgets/popups/overlay_custom_loading.h"
#include "widgets/popups/overlay_image_confirm.h"
#include "widgets/popups/overlay_input.h"

namespace tessavo {
namespace {

std::string longText() {
    std::string text;
    while (text.size() < 300) text += "Mix big, middling and small tags, and change them from post to post. ";
    // The loop overshoots, so the text is cut to exactly 300 characters.
    return text.substr(0, 300);
}

void FitText(benchmark::State& state, std::optional<double> height) {
    const ScreenDriver app;
    FontFit fit{.text = longText(), .fontSize = 44, .width = 540, .height = height};
    // A text of its own each time, since a text laid out before is measured from memory.
    std::size_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 290 characters and a counter padded to ten digits make 300 again, so each round has a
        // new text of the same length.
        fit.text = longText().substr(0, 290) + fmt::format("{:010}", ++round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(calculate_fontsize(fit));
    }
    setBudget(state, fmt::format("Fitting 300 characters {} from size 44", height ? "into a box" : "on a line"), 1ms);
}
BENCHMARK_CAPTURE(FitText, oneLine, std::nullopt);
BENCHMARK_CAPTURE(FitText, wrapped, 200);

// Fills whichever of the fields body and message the pop-up's options have; a kind with neither
// keeps its defaults. The call of clean() is part of the measured time.
template <class Popup>
double timeToBuild() {
    typename Popup::Options options;
    if constexpr (requires { options.body; }) options.body = longText();
    if constexpr (requires { options.message; }) options.message = longText();
    return medianMilliseconds([&] { loop().dispatch([&] { openOnTop<Popup>(options).clean(); }); });
}

void BuildPopups() {
    const ScreenDriver app;
    // The largest of six medians, so one slow kind cannot hide behind the others.
    const double slowest =
        std::max({timeToBuild<QV_Alert>(), timeToBuild<overlay_confirm>(), timeToBuild<overlay_image_confirm>(),
                  timeToBuild<overlay_input>(), timeToBuild<overlay_custom_loading>(), timeToBuild<QV_Message>()});
    printTime("Building a pop-up: the slowest of six kinds", Duration(slowest), 8ms);
}
BENCHMARK_ONCE(BuildPopups);

}  // namespace
}  // namespace tessavo
