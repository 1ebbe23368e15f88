/*
 * Drives one running app through a fixed chain of legs and paints a numbered picture at each stop.
 * `stop` settles and paints; `glance` also leaves by the back key, so that the next step starts
 * from what lies beneath. Many controls are found by translation key or picture name, which keeps
 * the path the same in other languages. The order of the legs matters, since they share the app's
 * state: `themeChooser`, for one, taps the theme that `themeBuilder` has saved.
 */
#include "walk/tour.h"

#include <fmt/format.h>

#include "app/analysis/history_chart.h"
#include "app/search/daily_game.h"
#include "app/tracking/bar_graph.h"
#include "app/tracking/series_picker.h"
#include "base/utf8.h"

namespace tessavo {

void Tour::walk() {
    for (const auto leg : {&Tour::firstStart, &Tour::failedSearches, &Tour::result, &Tour::themeBuilder,
                           &Tour::themeChooser, &Tour::analysis, &Tour::profile, &Tour::tracking, &Tour::searchTab,
                           &Tour::lists, &Tour::menu, &Tour::otherSchemes, &Tour::review}) {
        (this->*leg)();
        // A failed ASSERT returns only from the function that holds it, so a leg runs on after,
        // say, `tapPicture` has failed. The walk ends here, between legs.
        if (testing::Test::HasFatalFailure()) return;
    }
}

void Tour::firstStart() {
    stop("first-start");
    tapKey("tracking");
    glance("tracking-empty");
    tapKey("profile");
    stop("profile-empty");
    tapKey("menu");
    tapKey("write_us");
    glance("messages-empty");
    app_.tap("Notification log");
    glance("alerts-empty");
    tapKey("search");
}

void Tour::failedSearches() {
    app_.openSearchBar();
    app_.type("#nosuchtag");
    stop("no-suggestions");
    app_.pressReturn();
    glance("not-found");
    app_.search("https://www.instagram.com/p/Cabc123/");
    stop("refused-link");
    app_.tap("Help");
    glance("search-help");

    app_.openSearchBar();
    app_.type("tra");
    stop("suggestions");
    // The rule is set before the search is sent, so that its request stays unanswered while the
    // loading screen is painted. `release` then sends it past the rule, and `clearRules` lets
    // later requests through before `settle` waits for the replies.
    app_.wire().hold("travel");
    app_.type("vel\n");
    stop("loading");
    app_.wire().release();
    app_.wire().clearRules();
    app_.settle();
}

void Tour::result() {
    stop("result");
    tapPicture("question_icon.png", 0);
    glance("about-themes");
    tapPicture("question_icon.png", 1);
    glance("about-layouts");
    app_.tap("#wanderlust");
    glance("edit-tag");
    for (const char* layout : {"stack", "pyramid", "dot"}) {
        tapKey(layout);
        stop(fmt::format("layout-{}", layout));
    }
    app_.tapCopy(30);
    glance("copied");
}

void Tour::themeBuilder() {
    app_.tap("+ " + QVG.translate("theme"));
    stop("themes");
    tapPicture("question_icon.png");
    stop("about-building");
    tapPicture("close_icon.png");
    app_.tap("CREATE");
    stop("builder-empty");
    tapPicture("icon_circle_check.png");
    glance("nothing-to-save");
    personalList();

    app_.tap("Tags below");
    glance("element");
    addToSlot("𝓝𝓮𝔀 𝓹𝓸𝓼𝓽", "New Post", 0);
    addToSlot("Tags below", "Hashtags Below", 1);
    addToSlot("LIST 1", "LIST 1 List", 2);
    app_.tap("LIST 1");
    tapKey("edit");
    stop("edit-list");
    tapKey("delete");
    glance("delete-list");
    stop("builder");
    tapPicture("icon_trash.png");
    glance("clear-builder");
    tapPicture("icon_view.png");
    glance("builder-preview");
    tapPicture("icon_circle_check.png");
    // `themeChooser` finds the theme again by this name.
    app_.type("Road trips");
    stop("name-theme");
    app_.pressReturn();
}

void Tour::personalList() {
    tapKey("create");
    app_.paste("Photos by @mara.travel 🌍\n#maratravels #slowtravel");
    stop("personal-list");
    app_.tap("𝔉𝔞𝔫𝔠𝔶 𝔉𝔬𝔫𝔱");
    app_.type("On the road");
    glance("fancy-font");
    tapKey("save_list");
}

void Tour::themeChooser() {
    stop("themes-saved");
    app_.tap("Road trips");
    stop("post-preview");
    tapKey("use");
    stop("result-with-theme");
    tapKey("what_are_live_tags");
    glance("about-live-tags");
    app_.back();
}

void Tour::analysis() {
    app_.search("#vegan #brunch");
    glance("result-two-tags");
    app_.search("#solotravel");
    app_.tap("ANALYZE");
    stop("analysis");
    app_.tap("click to enter\nyour username");
    stop("account-lookup-empty");
    app_.type("mara.travel\n");
    stop("account-lookup");
    tapKey("ok");
    stop("analysis-odds");
    scrollDown();
    stop("analysis-end");
    tapKey("one_day");
    app_.tap("1M");
    const auto* chart = app_.find<HistoryChart>();
    ASSERT_TRUE(chart);
    // The finger stays down at the chart's own origin while the picture is painted, and is lifted
    // only afterwards.
    app_.press(chart->toScreen({}));
    stop("history");
    app_.release();
    app_.back();
    app_.back();
    app_.back();

    app_.search("@mara.travel");
    glance("result-account");
}

void Tour::profile() {
    tapKey("profile");
    stop("profile");
    app_.tap("wanderlust");
    stop("toast");
    // `settle` leaves the toast's timer waiting, so its time has to be let pass here.
    app_.advance(10s);
    app_.tap(utf8::upper(QVG.translate("select")));
    glance("about-selecting");
    scrollDown();
    stop("profile-end");
    tapKey("feature_request_desc");
    stop("feature-request");
    app_.type("I would love to plan a week of captions ahead.");
    tapKey("Send");
}

void Tour::tracking() {
    for (const char* tag : {"#streetphotography", "#coffee", "#sunset", "#food", "#travel"}) {
        app_.search(tag);
        tapKey("track");
        // Only the last of the five tags gets a picture. The string view makes this a comparison
        // of texts, not of pointers.
        if (tag == std::string_view("#travel")) stop("now-tracking");
        app_.tap("CLOSE");
        app_.back();
    }
    // With five tags tracked, a sixth meets the limit, so the loop above has to come first.
    app_.search("#hiking");
    tapKey("track");
    glance("tracking-limit");
    app_.back();
    clearSearchBar();
    app_.advance(80h);
    app_.resume();

    tapKey("tracking");
    stop("tracking");
    const auto graphs = app_.findAll<BarGraph>();
    ASSERT_FALSE(graphs.empty());
    app_.tap(*graphs.front());
    stop("tracking-hour");
    app_.tap("Configure Alerts");
    glance("alert-switches");
    // The button carries the title of the series that is selected, so the title is asked for
    // rather than written out.
    app_.tap(seriesTitle(selectedSeries()));
    stop("series-picker");
    tapKey("tag_health");
    stop("tracking-health");
    app_.tap("#travel");
    tapKey("untrack");
    glance("stop-tracking");
    app_.back();
    app_.back();
}

void Tour::searchTab() {
    stop("search");
    app_.tap("TRENDING");
    glance("trending");
    const DailyGame game = DailyGame::load();
    // The ranking holds places in the question, the winner's first; the id found at that place is
    // the text to tap.
    app_.tap(game.question()[game.ranking().front()].id);
    scrollDown();
    stop("quiz-won");
    // The number of questions left is not known here. The limit of 50 keeps a button that never
    // goes away from hanging the test.
    for (int i = 0; i < 50 && app_.shows(QVG.translate("game_skip_question")); ++i) tapKey("game_skip_question");
    stop("quiz-over");
}

void Tour::lists() {
    tapKey("smart_lists");
    stop("lists");
    app_.tap("Travel");
    app_.tap("Beach");
    tapKey("favorite");
    glance("list");
    tapKey("your_favorites");
    stop("lists-favorites");
}

void Tour::menu() {
    tapKey("menu");
    stop("menu");
    tapKey("write_us");
    glance("messages");
    app_.tap("Notification log");
    glance("alerts");
    tapKey("orbisk_promote");
    glance("other-apps");
    tapKey("rate_app");
    tapKey("follow_us");
    app_.advance(2s);
    glance("coins-earned");
}

// Each site has a colour scheme of its own.
void Tour::otherSchemes() {
    // The first entry is spelled as a pair to give the list its element type; the braces after it
    // convert to that. The site also begins the pictures' names: "AI" gives "ai-" and then
    // "ai-result".
    for (const auto& [site, scheme] : {std::pair{"TikTok", ColorScheme::TikTok}, {"AI", ColorScheme::Ai}}) {
        const std::string prefix = utf8::lower(site) + "-";
        clearSearchBar();
        app_.tap(site);
        app_.advance(1s);
        ASSERT_EQ(setup.COLOR_SCHEME, scheme);
        app_.search("#dance");
        app_.back();
        app_.search("#dog");
        glance(prefix + "result");
        clearSearchBar();
        stop(prefix + "search");
        for (const char* tab : {"smart_lists", "profile", "menu"}) {
            tapKey(tab);
            stop(prefix + tab);
        }
        tapKey("write_us");
        glance(prefix + "messages");
        app_.tap("Notification log");
        glance(prefix + "alerts");
    }
}

// Only someone who keeps coming back is asked.
void Tour::review() {
    for (int opens = 0; opens < 10; ++opens) app_.resume();
    app_.search("#coffee");
    app_.advance(2s);
    stop("review");
    tapKey("no_thanks");
}

void Tour::stop(std::string_view name) {
    app_.settle();
    // The number keeps the files in the order of the walk: the third stop of a tour named
    // "tall-ar" is saved as "tall-ar-03-profile-empty".
    app_.savePicture(fmt::format("{}-{:02}-{}", name_, ++stops_, name));
}

void Tour::glance(std::string_view name) {
    stop(name);
    // Leaving has to change the visible texts; otherwise the next steps would start from a page
    // that is still open. A failure here is reported but does not end the leg.
    const auto shown = app_.texts();
    app_.back();
    EXPECT_NE(app_.texts(), shown) << "The back key found nothing to close at " << name;
}

void Tour::tapKey(std::string_view key) {
    app_.tap(QVG.translate(key));
}

void Tour::tapPicture(std::string_view file, std::size_t place) {
    auto shapes = app_.findAll<Shape>();
    std::erase_if(shapes, [&](const Shape* shape) { return !shape->image() || !shape->image()->file.ends_with(file); });
    // `findAll` lists from back to front, so places are counted from the end: of three matches,
    // place 1 is index 3 - 1 - 1 = 1. This check also keeps the unsigned index from wrapping when
    // nothing matches.
    ASSERT_LT(place, shapes.size()) << file;
    app_.tap(*shapes[shapes.size() - 1 - place]);
}

void Tour::scrollDown() {
    app_.wheel({QV_Defaults.ScreenCenterX, QV_Defaults.ScreenBottomY - 200}, {0, 5000});
}

// The suggestions lie over the search tab until the bar is empty.
void Tour::clearSearchBar() {
    app_.openSearchBar();
    TextField::dismissKeyboard();
    app_.settle();
}

void Tour::addToSlot(std::string_view tile, std::string_view pill, int slot) {
    app_.tap(tile);
    tapKey("add");
    const Text* label = app_.findText(pill);
    const Shape* outline = app_.findPicture("theme_outline.png");
    ASSERT_TRUE(label && outline);
    const Box slots = outline->screenBounds();
    // The outline is cut into four equal slots, and the pill is dropped on the middle of one. With
    // the top at 100 and a height of 400, slot 1 gives 100 + 1.5 * 400 / 4 = 250.
    app_.drag(AppDriver::centerOf(*label), {slots.center().x, slots.top + (slot + 0.5) * slots.height() / 4});
}

}  // namespace tessavo
