#include "app/results/result_fixture.h"
#include "client/records/saved.h"

namespace tessavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ResultFrame : public ResultFixture {
protected:
    void openTag(std::string tag) {
        open({.searches = {tagRecord(std::move(tag), 100)},
              .profileTrackingCallback = [this](const std::string& id, bool did) { reports.emplace_back(id, did); }});
    }

    static void fillQuota() {
        save("promotions", R"([{"id": "sun"}, {"id": "sea"}])");
        QVG.saveFile.set("accountsTracked", 2);
        QVG.saveFile.set("accountsAllowed", 2);
    }

    std::vector<std::pair<std::string, bool>> reports;
};

TEST_F(ResultFrame, OnlyAnUnrestrictedTagSearchOnInstagramHasTheButtons) {
    const std::pair<overlay_hashtags::Options, bool> cases[] = {
        {{.searches = {tagRecord("a", 1)}}, true},
        {{.searches = {tagRecord("a", 1), tagRecord("b", {}, true)}}, true},
        {{.searches = {tagRecord("a", 1), tagRecord("b", 0, true)}}, false},
        {{.searches = {{.search = "mara", .is_user = true}}}, false},
        {{.searches = {tagRecord("a", 1)}, .socialSite = SocialSite::TikTok}, false},
        {{.category = "Food"}, false},
    };
    for (const auto& [options, hasButtons] : cases) {
        open(options);
        EXPECT_EQ(app.shows("TRACK"), hasButtons);
        EXPECT_EQ(app.shows("ANALYZE"), hasButtons);
    }
}

TEST_F(ResultFrame, ClosesByItsButtonByTheBackKeyAndByALongSwipeToItsSide) {
    int closes = 0;
    const overlay_hashtags::Options options{.onClose = [&] { ++closes; }};
    frame = openOnTop<overlay_hashtags>(app.lifetime(), options);
    frame->show();
    app.back();
    app.drag({300, 60}, {200, 60});
    app.drag({100, 60}, {400, 60});
    app.drag({500, 560}, {100, 560});
    EXPECT_TRUE(frame);
    app.drag({300, 60}, {199, 60});
    EXPECT_FALSE(frame);

    open(options);
    app.back();
    open(options);
    app.tap(*app.findPicture("close_button_round.png"));
    EXPECT_FALSE(frame);
    EXPECT_EQ(closes, 3);
}

TEST_F(ResultFrame, ATrackIsReportedOnceTheAlertSwitchesHaveClosed) {
    openTag("#travel");
    app.tap("TRACK");
    EXPECT_TRUE(app.shows("UNTRACK"));
    EXPECT_TRUE(saved::events().current.contains("travel"));
    EXPECT_THAT(reports, IsEmpty());
    app.tap("CLOSE");
    EXPECT_THAT(reports, ElementsAre(Pair("", true)));
}

TEST_F(ResultFrame, AtTheQuotaOnlyAnUntrackMakesRoom) {
    fillQuota();
    openTag("travel");
    app.tap("TRACK");
    app.tap("Email us");
    EXPECT_THAT(app.openedUrls, ElementsAre(testing::StartsWith("mailto:")));
    EXPECT_THAT(app.eventNames(), Contains("maxtracked"));

    openTag("SEA");
    app.tap("UNTRACK");
    app.tap("Cancel");
    EXPECT_THAT(app.wire().sent("track"), IsEmpty());
    app.tap("UNTRACK");
    app.tap("Yes");
    EXPECT_THAT(reports, ElementsAre(Pair("SEA", false)));
    EXPECT_THAT(saved::promotions(), ElementsAre(testing::Field(&TrackedTag::id, "sun")));

    app.tap("TRACK");
    EXPECT_TRUE(app.shows("UNTRACK"));
}

TEST_F(ResultFrame, AFailedUntrackChangesNothing) {
    fillQuota();
    openTag("sea");
    app.wire().fail("untrack");
    app.tap("UNTRACK");
    app.tap("Yes");
    EXPECT_TRUE(app.shows("UNTRACK"));
    EXPECT_EQ(saved::promotions().size(), 2);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ResultFrame, ALateUntrackTakesItsOwnTagOutOfTheListAsItIsThen) {
    fillQuota();
    openTag("sea");
    app.wire().hold("untrack");
    app.tap("UNTRACK");
    app.tap("Yes");
    frame.clean();
    save("promotions", R"([{"id": "sea"}, {"id": "sun"}])");
    app.wire().release();
    app.settle();
    EXPECT_THAT(saved::promotions(), ElementsAre(testing::Field(&TrackedTag::id, "sun")));
    EXPECT_EQ(QVG.saveFile["accountsTracked"].integer(), 1);
}

}  // namespace
}  // namespace tessavo
