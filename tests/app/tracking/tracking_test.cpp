/*
 * Runs the tracking card, the tracking page and the alert switches against a sample server. Tags
 * and their alerts reach the screens through the save file: a test either tracks tags on the
 * server and stores the reply, or writes the records itself to control the figures. The screens
 * are then judged by their texts, positions and the tags handed to the search callback. Wire rules
 * change, hold or release server replies to test failures and late answers.
 */
#include "app/tracking/overlay_trackedTag.h"
#include "app/tracking/overlay_tracking.h"
#include "app/tracking/overlay_tracking_configure.h"
#include "app/tracking/overlay_tracking_mini.h"
#include "app/tracking/tracked_tags.h"
#include "client/records/saved.h"
#include "platform/device/local_time.h"
#include "support/online_driver.h"
#include "support/parsed.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

// Shared by the card and page tests. Tags must be tracked or written to the save file before a
// card or page is opened, because both take their content from there.
class Tracking : public testing::Test {
protected:
    // Tracks the tags on the sample server and stores what the search tab would.
    void track(const std::vector<std::string>& tags) {
        for (const std::string& tag : tags) {
            QVG.API->create_promotion(app.lifetime(), {.scrape_id = tag});
            // Settling after each request lets the server answer before the next tag is sent.
            app.settle();
        }
        QVG.API->get_promotions(app.lifetime(), {.onFinish = [](const ApiReply<PromotionsData>& reply) {
                                    saved::setPromotions(reply.data.value().promotions.value());
                                    saved::setEvents(reply.data.value().events.value());
                                }});
        app.settle();
        QVG.saveFile.set("accountsTracked", tags.size());
    }

    overlay_tracking_mini& addCard() {
        // The card gets a copy of what is saved at this moment; later changes reach it only
        // through update().
        auto& card = openOnTop<overlay_tracking_mini>({.promotions = saved::promotions(), .search = search});
        card.setPosition(QV_Defaults.screenCenter());
        return card;
    }

    void openPage() { app.open<overlay_tracking>({.search = search}); }

    // Throws when the page has no rows, which ends the test instead of reading a missing row.
    [[nodiscard]] overlay_trackedTag& firstRow() const { return *app.findAll<overlay_trackedTag>().at(0); }
    // Bars count from 1.
    void tapBar(int bar) {
        const Box row = firstRow().screenBounds();
        // Subtracting 0.5 aims at the middle of a bar: bar 3 is touched 2.5 column widths from
        // where the bars start.
        app.tap(Point{row.left + 15 + (bar - 0.5) * row.width() / 25, row.bottom - 50});
    }

    OnlineDriver app;
    std::vector<std::string> searched;
    Callback<const std::string&> search = [this](const std::string& tag) { searched.push_back(tag); };
};

TEST_F(Tracking, AChipSearchesItsWholeTagAndTheRestOfTheCardOpensThePage) {
    const std::string longTag(40, 'i');
    // The first tag has no figures and shows a neutral 0%. The second gained 550 - 500 = 50 today
    // against an average of 700 / 7 = 100, so it shows -50% in red.
    QVG.saveFile.set("promotions",
                     parsed(fmt::format(R"([{{"id":"{}"}},{{"id":"sea","result_count":550,"stats":{},"stats3":{}}}])",
                                        longTag, countsJson(24, 550, 500), countsJson(7, 800, 100))));
    auto& card = addCard();
    EXPECT_EQ(app.findText("0%")->color(), setup.COLOR_TEXT);
    EXPECT_EQ(app.findText("-50%")->color(), setup.COLOR_RED);

    // The chip cuts the tag to 37 characters and dots, but the search must get all 40.
    app.tap(longTag.substr(0, 37) + "...");
    EXPECT_THAT(searched, ElementsAre(longTag));
    EXPECT_FALSE(app.find<overlay_tracking>());

    // A refresh in mid-pulse takes the tap with it.
    app.tapAt(app.centerOf(*app.findText("sea")));
    card.update({});
    app.settle();
    // The count is still 1 from the first chip, so the interrupted tap never searched.
    EXPECT_EQ(searched.size(), 1);

    app.tap("TRACKING");
    // A refresh of the card leaves the page it opened alone, but cleaning the card takes the page
    // along.
    card.update({});
    EXPECT_TRUE(app.find<overlay_tracking>());
    card.clean();
    EXPECT_FALSE(app.find<overlay_tracking>());
}

TEST_F(Tracking, AnEmptyListCountsZeroAndNoListIsNothingTracked) {
    auto& card = openOnTop<overlay_tracking_mini>({.promotions = std::vector<TrackedTag>{}, .search = search});
    EXPECT_THAT(app.texts(), testing::UnorderedElementsAre("TRACKING", "0"));
    card.update(std::nullopt);
    EXPECT_THAT(app.texts(), testing::UnorderedElementsAre("TRACKING", "Nothing tracked"));

    // The page shows its title over an empty list, and keeps that title when it finds no list.
    QVG.saveFile.set("promotions", parsed("[]"));
    openPage();
    auto& page = *app.find<overlay_tracking>();
    // The card goes first, so that only the page's texts are left to compare.
    card.clean();
    EXPECT_THAT(app.texts(), testing::UnorderedElementsAre("TRACKING 0", "Tags that you are tracking"));
    QVG.saveFile.set("promotions", 3);
    // The saved count of 2 must not get into the title when "promotions" is no list.
    QVG.saveFile.set("accountsTracked", 2);
    page.update();
    EXPECT_TRUE(app.shows("TRACKING 0"));
}

TEST_F(Tracking, TheCloudLeavesOutTheRowsThatDoNotFit) {
    // Two hundred equal tags are far more than the cloud can hold, so some rows have to be left
    // out.
    auto& cloud = openOnTop<card_hashtags_trending>({.tags = {200, {"landscape", 1500}}});
    double lastRow = 0;
    for (const Text* text : app.findAll<Text>()) {
        EXPECT_LT(text->screenBounds().right, cloud.screenBounds().right);
        // Adding 20 to the centre of a text gives the lower edge of its row.
        lastRow = std::max(lastRow, app.centerOf(*text).y + 20);
    }
    EXPECT_TRUE(app.shows("1.5K%"));
    EXPECT_LE(lastRow, cloud.baseHeight());
    // The cloud ends 33 below the last row that it kept, not at the height that all the tags would
    // need.
    EXPECT_NEAR(cloud.bottom() - lastRow, 33, 0.01);
}

TEST_F(Tracking, TheTitleCountsDotsWhileItRefreshes) {
    auto& card = addCard();
    card.titleLabel().activityIndicator(true);
    // The title has reached two dots after 1.6 seconds.
    app.advance(1600ms);
    EXPECT_TRUE(app.shows("REFRESHING.."));
    card.titleLabel().activityIndicator(false);
    app.advance(3s);
    // Switching the indicator off stops the dots and removes the arrow, but the wording stays
    // until update() brings the title back.
    EXPECT_TRUE(app.shows("REFRESHING.."));
    EXPECT_FALSE(app.findPicture("activity_arrow.png"));
    card.update({});
    EXPECT_TRUE(app.shows("TRACKING"));
}

TEST_F(Tracking, ABarTellsItsHourUntilTheListScrolls) {
    track({"travel", "food", "dog", "coffee"});
    openPage();
    app.savePicture("tracking-page");
    EXPECT_TRUE(app.shows("TRACKING 4"));

    // Bars run from old to new, so the last of the 24 is the present hour.
    tapBar(24);
    app.savePicture("tracking-popup");
    EXPECT_TRUE(app.shows(hourLabel(hourOfDay(app.epochSeconds()))));
    // The popup ends 15 from the row's right edge; its columns keep 5 from its own edges.
    EXPECT_NEAR(app.findText("~1%")->screenBounds().right, 640 - 15 - 5, 0.01);
    // The popup is 200 wide and ends at 625, so it starts at 425 and its left column at 430.
    EXPECT_NEAR(app.findText("TIME:")->screenBounds().left, 640 - 15 - 200 + 5, 0.01);
    // Moving the list by 60 closes the popup and must not count as a tap on a row, so nothing is
    // searched.
    app.drag({320, 800}, {320, 740});
    EXPECT_FALSE(app.shows("~1%"));
    EXPECT_TRUE(searched.empty());
}

TEST_F(Tracking, AChosenSeriesShowsInEveryRow) {
    track({"travel", "food", "dog", "coffee", "art"});
    openPage();
    app.tap("BEST TIME TO POST");
    app.savePicture("tracking-picker");
    app.tap("Display Data");
    // The choice is kept in the save file under this oddly spelled key. Correcting the spelling in
    // one place only would lose the user's choice.
    EXPECT_EQ(QVG.saveFile["sectectdGraph"].text(), "engagement");

    app.tap("BEST TIME TO POST");
    app.tap("Tag Health");
    // Tag Health is stored under the name "oldest".
    EXPECT_EQ(QVG.saveFile["sectectdGraph"].text(), "oldest");
    tapBar(3);
    // The health view has no hourly bars, so a touch where a bar would be opens no popup.
    EXPECT_FALSE(firstRow().isInfoOpen());
    // Scrolling to the end brings the lower rows into view, which must show the new series as
    // well.
    app.wheel({320, 600}, {0, 2000});
    app.settle();
    app.savePicture("tracking-health");
    EXPECT_FALSE(app.shows("BEST TIME TO POST"));
    EXPECT_TRUE(app.showsPart("This hashtag is getting"));
    for (const Text* text : app.findAll<Text>()) {
        if (text->text().starts_with("This hashtag is getting")) {
            // The sentence has to keep its font size rather than shrink to fit.
            EXPECT_EQ(text->fontSize(), 16);
        }
    }

    // The back key closes the page with its picker.
    app.tap("TAG HEALTH");
    app.back();
    EXPECT_THAT(app.texts(), testing::IsEmpty());
}

TEST_F(Tracking, ARowWorksByItsIdAndSurvivesMissingFigures) {
    std::vector<double> engagement(24, 9);
    // Hours 4 and 8 tie for the lowest engagement. The newer one wins, so the best time is the
    // hour four hours ago.
    engagement[4] = engagement[8] = 1;
    QVG.saveFile.set("promotions",
                     parsed(fmt::format(R"([{{"id":"nyc","nice_name":"NYC","metrics":7,"stats":{{"engagement":{}}}}}])",
                                        seriesJson(engagement))));
    QVG.saveFile.set("events", parsed(R"({"current":{"nyc":[{"id":1,"description":"Busy"}]}})"));
    openPage();
    // "metrics" is a number instead of an object, so three header figures fall back to a dash.
    EXPECT_EQ(std::ranges::count(app.texts(), "-"), 3);
    EXPECT_TRUE(app.shows(hourSpanLabel(hourOfDay(app.epochSeconds() - 4 * 3600))));

    app.tap("-");
    app.tap("#NYC");
    // The tap on a dash does nothing, and the one on "#NYC" searches by the id, not by the
    // displayed name.
    EXPECT_THAT(searched, ElementsAre("nyc"));
    app.tap("Configure Alerts");
    EXPECT_TRUE(app.shows("Busy"));
    app.back();
    app.tap("BEST TIME TO POST");
    EXPECT_TRUE(app.shows("Best Time to Post"));
    // The record has no velocity series, so the sheet does not offer Post Frequency. An empty
    // series is enough to offer it, as the next test shows.
    EXPECT_FALSE(app.shows("Post Frequency"));
}

TEST_F(Tracking, TheHeaderFiguresAndTheSeriesSheetKeepTheirSizes) {
    QVG.saveFile.set("promotions", parsed(fmt::format(R"([{{"id":"sea","created_time":{},"result_count":1500,
                                                "metrics":{{"top":{{"engagement":20}}}},"stats":{{"velocity":[]}}}}])",
                                                      app.epochSeconds() - 90)));
    openPage();
    // An age of 90 seconds reads as 2 minutes.
    const Box age = app.findText("2 " + QVG.translate("minutes"))->screenBounds();
    const Box posts = app.findText("1.5K")->screenBounds();
    const Box engagement = app.findText("20")->screenBounds();
    EXPECT_NEAR(age.width(), 80, 0.01);
    EXPECT_GT(posts.left, age.right);
    EXPECT_NEAR(engagement.left - posts.left, 80, 0.01);
    EXPECT_NEAR(posts.width(), 45, 0.01);
    EXPECT_NEAR(app.findText("Configure Alerts")->screenBounds().width(), 125, 0.01);

    // The sheet is 60 % of the screen high, and rises into place from 30 % of the screen lower.
    const double height = QV_Defaults.ScreenHeight;
    // tapAt leaves the sheet at the start of its rise, so its first position can be measured
    // before settle() lets it arrive.
    app.tapAt(app.centerOf(*app.findText("BEST TIME TO POST")));
    const auto titleTop = [&] { return app.findText("Display Data")->screenBounds().top; };
    // A sheet of 60 % starts at 40 % of the height, and its title sits 30 below that edge. At the
    // start both are a further 30 % lower.
    EXPECT_NEAR(titleTop(), 0.4 * height + 30 + 0.3 * height, 0.5);
    app.settle();
    EXPECT_NEAR(titleTop(), 0.4 * height + 30, 0.01);
    EXPECT_TRUE(app.shows("Post Frequency"));
}

// Tracks two tags and opens the alert settings of "travel", so that "food" can show whether a
// change spills over to another tag.
class AlertSwitches : public Tracking {
protected:
    AlertSwitches() {
        track({"travel", "food"});
        app.open<overlay_tracking_configure>({.scrape_id = "travel", .onClose = [this] { ++closed; }});
    }

    // Needs a switch that is still on, since the picture found is used without a check.
    void turnLastSwitchOff() { app.tap(*app.findPicture("toggle_on.png")); }
    // Reads the save record, not the screen. The tag must still have alerts there, as at() and
    // back() rely on it.
    static bool isSavedOn() { return saved::events().current.at("travel").back().enabled; }

    int closed = 0;
};

TEST_F(AlertSwitches, AFailedTurnGoesBack) {
    // The refusal comes in the body of a reply with status 200, so the status alone does not tell
    // success.
    app.wire().replace("events", 200, R"({"error":{"code":1,"message":"no"}})");
    turnLastSwitchOff();
    EXPECT_TRUE(app.hasLogged("edit_event:toggle\tno"));
    EXPECT_FALSE(app.findPicture("toggle_off.png"));
    // A refused change must undo the switch on the screen and leave the save record untouched.
    EXPECT_TRUE(isSavedOn());

    // With the rule gone the same touch reaches the sample server and succeeds, which shows that
    // the failure left the switch usable.
    app.wire().clearRules();
    turnLastSwitchOff();
    app.savePicture("alert-switches");
    EXPECT_TRUE(app.findPicture("toggle_off.png"));
    EXPECT_FALSE(isSavedOn());
    app.tap("CLOSE");
    EXPECT_EQ(closed, 1);
}

TEST_F(AlertSwitches, ALateReplyStillReachesTheSaveRecord) {
    app.wire().hold("events");
    turnLastSwitchOff();
    // The settings are gone before the answer arrives, so storing it must not depend on the closed
    // screen.
    app.find<overlay_tracking_configure>()->clean();
    app.wire().release();
    app.settle();
    EXPECT_FALSE(isSavedOn());
}

TEST_F(AlertSwitches, AReplySpeaksOnlyForThisTag) {
    // The reply lacks "travel" and gives "food" as empty. For the tag being edited, a missing
    // entry means no alerts, so its switches and its record go. The entry for "food" is ignored,
    // and its three saved alerts remain.
    app.wire().replace("events", 200, R"({"data":{"current":{"food":[]}}})");
    turnLastSwitchOff();
    EXPECT_FALSE(app.findPicture("toggle_on.png"));
    EXPECT_FALSE(saved::events().current.contains("travel"));
    EXPECT_EQ(saved::events().current.at("food").size(), 3);
}

}  // namespace
}  // namespace tessavo
