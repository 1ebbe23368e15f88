/*
 * Times the theme chooser and the theme builder on a store filled with 200 personal lists and 20
 * themes, and then a single step of dragging a pill. The store is filled after the driver exists
 * and before the timed loop starts, so saving is not measured.
 */
#include "app/themes/builder/overlay_build_theme.h"
#include "app/themes/chooser/overlay_choose_theme.h"
#include "app/themes/store/theme_utility.h"
#include "support/screen_driver.h"
#include "table.h"

namespace tessavo {
namespace {

void fillStore() {
    for (int i = 0; i < 200; ++i) {
        theme_utility::saveCustomElement("Summer trips " + std::to_string(i), "Shot by @me\n#travel #sea #sun");
    }
    // The saved themes borrow the elements of "th2", which has to exist, as the result is
    // dereferenced at once.
    const auto elements = theme_utility::getTheme("th2")->elements;
    for (int i = 0; i < 20; ++i) theme_utility::saveTheme("Theme " + std::to_string(i), elements);
}

template <class Page>
void buildWithAFullStore(benchmark::State& state, const char* what) {
    ScreenDriver app;
    fillStore();
    for (auto _ : state) {
        openOnTop<Page>().clean();
        app.settle();
    }
    setBudget(state, what, 33ms);
}

void ThemeChooser(benchmark::State& state) {
    buildWithAFullStore<overlay_choose_theme>(state, "Building the chooser with 20 saved themes");
}
BENCHMARK(ThemeChooser);

void ThemeBuilder(benchmark::State& state) {
    buildWithAFullStore<overlay_build_theme>(state, "Building the theme builder with 200 personal lists");
}
BENCHMARK(ThemeBuilder);

void DragAPill(benchmark::State& state) {
    ScreenDriver app;
    fillStore();
    openOnTop<overlay_build_theme>({.theme = *theme_utility::getTheme("th2")}).show();
    app.settle();
    app.press(ScreenDriver::centerOf(*app.findText("Example Text")));
    int step = 0;
    for (auto _ : state) {
        // The press above is not released, so each move is a drag step. The remainder keeps x
        // between 100 and 499: step 399 gives 499, step 400 jumps back to 100.
        app.moveTo({100.0 + ++step % 400, 400});
        app.paint();
    }
    setBudget(state, "A step of a dragged pill, painted", 16ms);
}
BENCHMARK(DragAPill);

}  // namespace
}  // namespace tessavo
