#include "client/client_fixture.h"
#include "client/records/saved.h"

namespace tessavo {
namespace {

using namespace testing;
using Records = FrameworkFixture;

TEST_F(Records, OtherFormsOnTheWireReadAlike) {
    const auto catalogue = ListCatalogue::read(parsed(R"({"categories": {
        "A": {"sub_categories": [{"hashtags": "#a  #b"}]},
        "B": {"sub_categories": {"x": {"hashtags": ["a", 7, "b"]}}}, "C": 1}})"));
    ASSERT_THAT(catalogue.categories, SizeIs(2));
    for (const auto& [name, category] : catalogue.categories) EXPECT_EQ(category.name, name);
    EXPECT_EQ(catalogue.categories.at("A").sub_categories.at(0).hashtags, Hashtags("#a  #b"));
    EXPECT_EQ(catalogue.categories.at("B").sub_categories.at(0).hashtags, Hashtags(std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(hasTags(Hashtags(" \t")));

    for (const auto* options :
         {R"([{"id": "a"}, null, {"id": "c"}])", R"({"3": {"id": "c"}, "1": {"id": "a"}, "x": {}})"}) {
        EXPECT_THAT(readGameOptions(writeGameOptions(readGameOptions(parsed(options)))),
                    ElementsAre(Pair(1, Field(&GameOption::id, "a")), Pair(3, Field(&GameOption::id, "c"))));
    }

    const auto threads = Inbox::read(parsed(R"({"7": {"id": 7, "thread": [{"new": true}]}, "8": {"thread": []}})"));
    EXPECT_THAT(threads.messages, IsEmpty());
    EXPECT_THAT(threads.threads, ElementsAre(Pair("7", _)));
}

TEST_F(Records, ASeriesKeepsThePlacesOfItsGaps) {
    const auto set = SeriesSet::read(parsed(R"({"meta": {"amt": 3}, "oldest": [{"x": 3, "y": 1.5}, null, {"x": 1}]})"));
    EXPECT_EQ(set.amt, 3);
    EXPECT_THAT(set.series, SizeIs(1));
    EXPECT_THAT(set[Metric::Oldest], ElementsAre(SeriesPoint{3, 1.5}, SeriesPoint{}, SeriesPoint{1}));
    EXPECT_THAT(set[Metric::Velocity], IsEmpty());
}

TEST_F(Records, MembersThatWeDontKnowSurviveInTheSaveRecord) {
    QVG.saveFile.set("promotions", parsed(R"([{"id": 5}, {"id": "Été"}, {"id": "sea", "extra": 1}])"));
    EXPECT_EQ(api_connection::getIfPromoted("éTÉ").value().index, 1);
    EXPECT_FALSE(api_connection::getIfPromoted("5"));
    saved::removePromotion("éTÉ");
    EXPECT_EQ(QVG.saveFile["promotions"].dump(), R"([{"id":5},{"extra":1,"id":"sea"}])");

    UserProfile profile{SearchRecord::read(parsed(R"({"search": "me", "extra": 1, "metrics": {"recent": {"x": 2}}})"))};
    profile.toptags = {TopTag::read(parsed(R"({"id": "sea", "metrics": {"top": {"rankodds": 12.5}}})"))};
    saved::setUserProfile(profile);
    EXPECT_EQ(QVG.saveFile["userProfile"]["extra"].integer(), 1);
    EXPECT_EQ(QVG.saveFile["userProfile"]["metrics"]["recent"]["x"].integer(), 2);
    EXPECT_EQ(saved::userProfile().value().toptags.at(0).rankodds, 12.5);

    saved::setEvents(AlertEvents::read(parsed(R"({"current": [], "history": {"sea": [{"end_time": 9}]}})")));
    saved::setAlertSwitches("sea", {AlertSwitch::read(parsed(R"({"id": 1})"))});
    EXPECT_TRUE(saved::events().current.at("sea").at(0).enabled);
    EXPECT_EQ(saved::events().history.at("sea").at(0).end_time, 9);
}

}  // namespace
}  // namespace tessavo
