/*
 * Times how long the lists, profile and menu tabs take to be built, painted and removed again.
 * Each benchmark makes its own AppDriver, brings the app and its save file into the state it
 * needs, and only then enters the timed loop in measureBuilding. The limit is set after the loop,
 * so the setup costs nothing in the result.
 */
#include <nlohmann/json.hpp>

#include "app/lists/tab_lists.h"
#include "app/menu/tab_menu.h"
#include "app/profile/tab_profile.h"
#include "client/records/saved.h"
#include "support/app_driver.h"
#include "table.h"

namespace tessavo {
namespace {

// From nothing to the tab's first frame. Its requests stay unanswered.
template <class Page>
void measureBuilding(benchmark::State& state, AppDriver& app, const typename Page::Options& options = {}) {
    app.wire().hold("");
    for (auto _ : state) {
        auto& tab = openOnTop<Page>(options);
        tab.setPosition(QV_Defaults.screenCenter());
        app.paint();
        // The removal runs inside the loop's dispatch and within the timed part, so the next
        // iteration does not build on top of this tab.
        loop().dispatch([&] { tab.clean(); });
    }
}

void ListsTab(benchmark::State& state) {
    AppDriver app;
    app.tap("Lists");
    measureBuilding<tab_lists>(state, app);
    setBudget(state, "The lists tab, built and painted", 16ms);
}
BENCHMARK(ListsTab);

void ListsTabOf200Categories(benchmark::State& state) {
    AppDriver app;
    Json& categories = QVG.saveFile.editObject("hash")["categories"];
    for (int number = 0; number < 200; ++number) {
        // Indexing creates the missing category, and the first push_back turns its null entry into
        // an array. In all this makes 1,000 lists with 30,000 hashtags.
        Json& lists = categories["Category " + std::to_string(number)]["sub_categories"];
        for (const char* name : {"One", "Two", "Three", "Four", "Five"}) {
            lists.push_back({{"name", name}, {"hashtags", std::vector<std::string>(30, "hashtag")}});
        }
    }
    measureBuilding<tab_lists>(state, app);
    setBudget(state, "The lists tab with 200 categories, built and painted", 33ms);
}
BENCHMARK(ListsTabOf200Categories);

void ProfileTab(benchmark::State& state) {
    AppDriver app;
    app.tap("Profile");
    app.tap("Add your account");
    app.type("mara.travel");
    app.pressReturn();
    measureBuilding<tab_profile>(state, app, {.profile = saved::userProfile()});
    setBudget(state, "The profile tab, built and painted", 16ms);
}
BENCHMARK(ProfileTab);

void MenuTab(benchmark::State& state) {
    AppDriver app;
    measureBuilding<tab_menu>(state, app);
    setBudget(state, "The menu tab, built and painted", 16ms);
}
BENCHMARK(MenuTab);

}  // namespace
}  // namespace tessavo
