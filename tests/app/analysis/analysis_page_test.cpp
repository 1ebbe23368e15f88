/*
 * Drives the tag analysis page inside a whole simulated app. Tags go to an entry, which opens the
 * page, and then taps, drags and typed names act on it, while server requests can be held and
 * released to fix the order of events. Requests and saved data add up within a test, so its steps
 * build on one another.
 */
#include <fmt/format.h>

#include "app/analysis/card_miniGraph.h"
#include "app/analysis/overlay_graph.h"
#include "app/analysis/overlay_tag_analysis.h"
#include "app/analysis/overlay_usernameInput.h"
#include "app/analysis/tag_analysis_entry.h"
#include "base/number.h"
#include "client/records/saved.h"
#include "support/app_driver.h"
#include "widgets/kit/QV_RollingNumbers.h"
#include "widgets/popups/QV_Alert.h"
#include "widgets/popups/overlay_custom_loading.h"

namespace tessavo {
namespace {

using namespace testing;

constexpr auto kPrompt = "click to enter\nyour username";
constexpr auto kServerSearch = "apis/info/v2/";

// A tag that passes as fully measured: the first metrics describe the top posts, the second the
// recent ones. The 400 and 100 are the points that an account is weighed against in the odds
// tests. A count of 0 stands for a tag whose count is still unknown.
SearchRecord tag(std::string name, std::int64_t count = 3'000'000) {
    return {.search = std::move(name),
            .exists = true,
            .count = count,
            .restricted = false,
            .metrics = {PostMetrics{9, 400, 100, 20'000}, PostMetrics{.count = 12, .velocity = 90}}};
}

class Analysis : public Test {
protected:
    // Replaces the previous entry, so a reference from an earlier call is dead afterwards.
    TagAnalysisEntry& entryFor(std::vector<SearchRecord> searches) {
        return entry_.emplace(app.lifetime().child(), std::move(searches), SocialSite::Instagram);
    }

    void analyze(std::vector<SearchRecord> searches) {
        entryFor(std::move(searches)).showTagAnalysis();
        app.settle();
    }

    // Needs the analysis page to be open, as the pin lies on it.
    void lookUp(std::string_view name) {
        app.tap(*app.findPicture("person_pin.png"));
        app.type(name);
        app.pressReturn();
    }

    [[nodiscard]] bool isOpen() const { return app.find<overlay_tag_analysis>() != nullptr; }
    // Counts from the start of the test, not since the last call.
    [[nodiscard]] std::size_t serverSearches() const { return app.wire().sent(kServerSearch).size(); }
    [[nodiscard]] double odds() const { return app.find<QV_RollingNumbers>()->get(); }

private:
    // Declared before app and therefore destroyed after it, so that whatever still runs while the
    // app is torn down finds the entry alive.
    std::optional<TagAnalysisEntry> entry_;

protected:
    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
};

TEST_F(Analysis, TheServerIsAskedOnceAndOnlyWhenNoTagHasACount) {
    // One known count, that of dogs, is enough to spare the request.
    analyze({tag("cats", 0), tag("dogs")});
    EXPECT_TRUE(app.shows("Tag analysis\n#cats,dogs"));
    EXPECT_EQ(serverSearches(), 0U);
    app.back();

    analyze({tag("nosuchtag", 0), tag("bannedtag", 0)});
    EXPECT_TRUE(app.shows("Tag analysis\n#nosuchtag,bannedtag"));
    // One request covers both tags.
    EXPECT_EQ(serverSearches(), 1U);
}

TEST_F(Analysis, OneTagIsReadOnTheDeviceUnlessThePanelHadNoCounts) {
    auto& entry = entryFor({});
    entry.getTags("travel");
    app.settle();
    EXPECT_EQ(serverSearches(), 0U);

    // The site shows no count for this one.
    entry.getTags("restrictedtag");
    app.settle();
    EXPECT_EQ(serverSearches(), 1U);
    // The analysis of "travel" has given way to this one instead of lying beneath it.
    EXPECT_THAT(app.findAll<overlay_tag_analysis>(), SizeIs(1));
    EXPECT_TRUE(app.shows("Tag analysis\n#restrictedtag"));

    // Here the entry's own tag has no count, so even an ordinary name like "food" goes to the
    // server, which makes the second request.
    entryFor({tag("cats", 0)}).getTags("food");
    app.settle();
    EXPECT_EQ(serverSearches(), 2U);
}

TEST_F(Analysis, ACancelledOrFailedSearchOpensNothing) {
    // Held back so that the search is still under way when it is cancelled. The answer released
    // afterwards comes too late and must not open the page.
    app.wire().hold(kServerSearch);
    auto& entry = entryFor({tag("cats", 0)});
    entry.showTagAnalysis();
    app.settle();
    app.tap(QVG.translate("cancel"));
    app.wire().clearRules();
    app.wire().release();
    entry.getTags("outage");
    app.settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(app.find<overlay_custom_loading>(), nullptr);

    // Neither the cancel nor the failure may leave the entry stuck: the same one has to work
    // again.
    entry.showTagAnalysis();
    app.settle();
    EXPECT_TRUE(isOpen());
}

TEST_F(Analysis, LeavingHandsTheThemeBackAndATouchBesideANarrowPageHandsNone) {
    // Empty until the callback runs, so value() tells a page that handed over an empty theme from
    // one that never called back.
    std::optional<ThemePack> handed;
    const auto open = [&](double width) {
        openOnTop<overlay_tag_analysis>(app.lifetime(), {.metrics = {tag("cats")},
                                                         .theme = {.title = "Road trips"},
                                                         .callBack = [&](const ThemePack& theme) { handed = theme; },
                                                         .width = width})
            .show();
        app.settle();
    };
    open(640);
    app.back();
    app.settle();
    EXPECT_EQ(handed.value().title, "Road trips");

    open(400);
    // At x = 50 the touch lands beside the page, which is only 400 wide.
    app.tapAt({50, 480});
    app.settle();
    EXPECT_EQ(handed.value(), ThemePack{});
    EXPECT_FALSE(isOpen());
}

TEST_F(Analysis, TagsWithoutRecentPostsWarnAndOfferHelp) {
    // The count of 5 avoids a server search, and the absent metrics bring up the warning.
    analyze({{.search = "cats", .count = 5}});
    app.tap("More Info");
    EXPECT_THAT(app.openedUrls, ElementsAre(setup.INSTAGRAM_HELP_URL));
    EXPECT_TRUE(isOpen());
}

TEST_F(Analysis, AllRowsAndTheHistoryPageShareOneMetric) {
    analyze({tag("cats"), tag("dogs")});
    app.savePicture("analysis");
    // A tap on the icon moves every row on to the next metric, so the posts icon disappears from
    // the page as a whole. It must not open the history as well; that takes a tap on the tag's
    // name.
    app.tap(*app.findPicture("posts_icon.png"));
    app.savePicture("analysis_history");
    EXPECT_EQ(app.findPicture("posts_icon.png"), nullptr);
    EXPECT_EQ(QVG.saveFile["selectedGraph"].text(), "velocity");
    EXPECT_EQ(app.find<overlay_graph>(), nullptr);

    app.tap("dogs");
    app.savePicture("history");
    EXPECT_TRUE(app.shows("FREQUENCY"));
}

TEST_F(Analysis, AFailedHistoryIsReportedAlsoAfterThePageHasClosed) {
    app.wire().hold("graph/");
    analyze({tag("cats")});
    app.back();
    // The status is 200 and the error stands only in the body, so success cannot be judged by the
    // status alone.
    app.wire().release("graph/", HttpResponse{.status = 200, .body = R"({"error": {"code": 400, "message": "No."}})"});
    app.settle();
    EXPECT_THAT(app.texts(), IsSupersetOf({"Attention", "No."}));
}

TEST_F(Analysis, OnlyALongSwipeToTheRightClosesThePage) {
    analyze({tag("cats")});
    // Three swipes that must not count: one to the left, one of just 100 to the right, and one of
    // 120 to the right that runs 450 upwards. The level one of 110 then closes the page.
    app.drag({300, 250}, {100, 250});
    app.drag({300, 250}, {400, 250});
    app.drag({300, 700}, {420, 250});
    EXPECT_TRUE(isOpen());
    app.drag({300, 250}, {410, 250});
    EXPECT_FALSE(isOpen());
}

TEST_F(Analysis, ThePageScrollsFromTheGaugeToo) {
    analyze({tag("cats")});
    const Node& counter = *app.find<QV_RollingNumbers>();
    const Point start = AppDriver::centerOf(counter);
    // Starts on the counter itself, which must let the drag through to the page beneath.
    app.drag(start, start - Point{0, 60});
    const Point dragged = AppDriver::centerOf(counter);
    EXPECT_LT(dragged.y, start.y);

    // Aimed at where the counter has moved to, as the pointer has to be over the gauge for this to
    // prove anything.
    app.wheel(dragged, {0, 60});
    app.settle();
    EXPECT_LT(AppDriver::centerOf(counter).y, dragged.y);
}

TEST_F(Analysis, ASavedAccountGivesOddsAndKeepsItsTopTagsWhenConfirmedAgain) {
    // Has to be saved before the page opens. Its 300 points against the tag's 400 and 100 give the
    // 63 that the table of rank odds also lists.
    QVG.saveFile.set("userProfile", *JsonValue::parse(R"({"search": "mara", "exists": true, "toptags": [{"id": "sea"}],
        "metrics": {"posts": 1200, "following": 3, "recent": {"engagement": 300}}})"));
    analyze({tag("cats")});
    EXPECT_EQ(odds(), 63);
    app.savePicture("odds");
    EXPECT_TRUE(app.shows("400 pts"));

    app.tap("You\n300 pts");
    EXPECT_EQ(app.find<TextField>()->text(), "MARA");
    EXPECT_THAT(app.texts(), IsSupersetOf({"1,200 Posts", "3 Following", "Gets 300 likes/views/comments per post"}));
    app.tap("OK");
    // Confirming writes the account anew, and the top tags are not on the card, so they could
    // easily be lost here.
    EXPECT_THAT(saved::userProfile()->toptags, SizeIs(1));
}

TEST_F(Analysis, TheOddsLabelsKeepClearOfThePinsAndTheGauge) {
    SearchRecord big = tag("cats");
    big.metrics.top->engagement = 2600;
    // The account lies below, level with and above the tag, then just above and just below a high
    // value, where the pins crowd together.
    const std::pair<double, SearchRecord> cases[] = {
        {300, tag("cats")}, {400, tag("cats")}, {1000, tag("cats")}, {2700, big}, {2500, big}};
    for (const auto& [own, record] : cases) {
        const std::string points = numberText(own) + " pts";
        SCOPED_TRACE(points);
        // The doubled braces are fmt's way of writing single ones; only the innermost pair takes
        // the number.
        QVG.saveFile.set("userProfile",
                         *JsonValue::parse(fmt::format(
                             R"({{"search": "mara", "metrics": {{"recent": {{"engagement": {}}}}}}})", own)));
        analyze({record});
        const auto boxOf = [this](const Node* node) { return node->screenBounds(); };
        const Box person = boxOf(app.findText("You\n" + points));
        const Box tagLabel = boxOf(app.findText(numberText(*record.metrics.top->engagement) + " pts"));
        EXPECT_FALSE(person.overlaps(boxOf(app.findPicture("hashtag_pin.png"))));
        EXPECT_FALSE(person.overlaps(boxOf(app.findPicture("rank_probability_circle.png"))));
        EXPECT_FALSE(tagLabel.overlaps(boxOf(app.findPicture("person_pin.png"))));
        // Both labels also have to stay within the 640 wide screen.
        for (const Box& label : {person, tagLabel}) EXPECT_TRUE(label.left >= 0 && label.right <= 640);
        // Closes the page, so that the next round finds only its own labels and pins.
        app.back();
        app.settle();
    }
}

TEST_F(Analysis, OnlyAConfirmedAccountThatExistsIsSaved) {
    analyze({tag("cats")});
    for (const auto* name : {"nosuchaccount", "outage"}) {
        lookUp(name);
        // A lookup may end in an alert, which has to go before the OK beneath it can be tapped.
        if (app.find<QV_Alert>()) app.back();
        app.savePicture(name);
        app.tap("OK");
        EXPECT_EQ(app.find<overlay_usernameInput>(), nullptr) << name;
    }
    lookUp("Mara.travel");
    app.savePicture("lookup");
    EXPECT_TRUE(app.showsPart("Followers"));
    // This account was found, but going back is not confirming, so nothing is saved and the prompt
    // stays.
    app.back();

    EXPECT_FALSE(saved::userProfile());
    EXPECT_TRUE(app.shows(kPrompt));
    EXPECT_EQ(odds(), 0);
}

TEST_F(Analysis, ALookupEndsWithItsCancelOrItsCard) {
    analyze({tag("cats")});
    // Keeps the lookup waiting, so that the cancel and the closing of the card each come before
    // its answer.
    app.wire().hold("");
    lookUp("mara");
    app.tap(QVG.translate("cancel"));
    // The typed name survives the cancel, ready for another try.
    EXPECT_EQ(app.find<TextField>()->text(), "mara");

    app.tap("Search");
    app.back();
    // The answer now arrives with its card gone. It must bring back neither the card nor the
    // spinner, nor close the page.
    app.wire().release();
    app.settle();
    EXPECT_EQ(app.find<overlay_custom_loading>(), nullptr);
    EXPECT_EQ(app.find<overlay_usernameInput>(), nullptr);
    EXPECT_TRUE(isOpen());
}

}  // namespace
}  // namespace tessavo
