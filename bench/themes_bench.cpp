#include <benchmark/benchmark.h>

#include "app/themes/builder/overlay_build_theme.h"
#include "app/themes/chooser/overlay_choose_theme.h"
#include "app/themes/store/theme_utility.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

void fillStore() {
    for (int i = 0; i < 200; ++i) {
        theme_utility::saveCustomElement("Summer trips " + std::to_string(i), "Shot by @me\n#travel #sea #sun");
    }
    const auto elements = theme_utility::getTheme("th2")->elements;
    for (int i = 0; i < 20; ++i) theme_utility::saveTheme("Theme " + std::to_string(i), elements);
}

template <class Page>
void BuildWithAFullStore(benchmark::State& state) {
    ScreenDriver app;
    fillStore();
    for (auto _ : state) {
        openOnTop<Page>().clean();
        app.settle();
    }
    state.SetLabel("under 33 ms");
}
BENCHMARK(BuildWithAFullStore<overlay_choose_theme>);
BENCHMARK(BuildWithAFullStore<overlay_build_theme>);

// Includes painting the frame.
void DragAPill(benchmark::State& state) {
    ScreenDriver app;
    fillStore();
    openOnTop<overlay_build_theme>({.theme = *theme_utility::getTheme("th2")}).show();
    app.settle();
    app.press(ScreenDriver::centerOf(*app.findText("Example Text")));
    int step = 0;
    for (auto _ : state) {
        app.moveTo({100.0 + ++step % 400, 400});
        app.savePicture("pill_dragged");
    }
    state.SetLabel("under 16 ms");
}
BENCHMARK(DragAPill);

}  // namespace
}  // namespace tessavo
