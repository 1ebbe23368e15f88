#include <benchmark/benchmark.h>

#include "framework/QV_Utils/text_metrics.h"
#include "support/screen_driver.h"
#include "widgets/popups/QV_Alert.h"
#include "widgets/popups/QV_Message.h"
#include "widgets/popups/overlay_custom_loading.h"
#include "widgets/popups/overlay_image_confirm.h"
#include "widgets/popups/overlay_input.h"

// Fitting a text has to stay under 1 ms, and building a pop-up under 8 ms.
namespace tessavo {
namespace {

std::string longText() {
    std::string text;
    while (text.size() < 300) text += "Mix big, middling and small tags, and change them from post to post. ";
    return text.substr(0, 300);
}

void FitText(benchmark::State& state, std::optional<double> height) {
    const ScreenDriver app;
    const FontFit fit{.text = longText(), .fontSize = 44, .width = 540, .height = height};
    for (auto _ : state) benchmark::DoNotOptimize(calculate_fontsize(fit));
}

template <class Popup>
void BuildPopup(benchmark::State& state) {
    const ScreenDriver app;
    typename Popup::Options options;
    if constexpr (requires { options.body; }) options.body = longText();
    if constexpr (requires { options.message; }) options.message = longText();
    for (auto _ : state) loop().dispatch([&] { openOnTop<Popup>(options).clean(); });
}

BENCHMARK_CAPTURE(FitText, oneLine, std::nullopt);
BENCHMARK_CAPTURE(FitText, wrapped, 200);
BENCHMARK(BuildPopup<QV_Alert>);
BENCHMARK(BuildPopup<overlay_confirm>);
BENCHMARK(BuildPopup<overlay_image_confirm>);
BENCHMARK(BuildPopup<overlay_input>);
BENCHMARK(BuildPopup<overlay_custom_loading>);
BENCHMARK(BuildPopup<QV_Message>);

}  // namespace
}  // namespace tessavo
