/*
 * Shows the cloud of hashtags and the card of top tags by themselves and checks their texts,
 * sizes, copying and selections. Profiles are built from JSON by `profileWith` or written out in
 * damaged form, so the readers of the records are tested along with the cards. Selections are
 * looked up in the saved record, which outlasts an update of the card.
 */
#include <fmt/core.h>

#include "app/profile/card_hashtags.h"
#include "app/profile/card_toptags.h"
#include "client/records/saved.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Key;

UserProfile profileWith(int first, int count) {
    UserProfile profile{{.search = "@mara"}};
    // Numbers may be negative: -18 and 25 give tag-18 to tag6.
    for (int number = first; number < first + count; ++number) {
        const auto json = fmt::format(
            R"({{"id": "tag{}", "result_count": 1500, "metrics": {{"top": {{"rankodds": 37, "oldest": 9000}}}}}})",
            number);
        profile.toptags.push_back(TopTag::read(*JsonValue::parse(json)));
    }
    return profile;
}

TEST(TagCloud, EndsAtItsHeightAndCopiesWholeNames) {
    ScreenDriver screen;
    std::vector<std::string> tags{std::string(40, 'w')};
    for (int number = 0; number < 100; ++number) tags.push_back(fmt::format("tag{}", number));
    auto& cloud = openOnTop<card_hashtags>({.tags = tags});
    cloud.setPosition(320, 200);
    // 101 tags do not fit, so the cloud stops at this height and leaves out the rest, among them
    // tag99.
    EXPECT_LE(cloud.height(), 460);
    EXPECT_EQ(cloud.width(), 600);
    EXPECT_TRUE(screen.shows("tag20"));
    EXPECT_FALSE(screen.shows("tag99"));

    screen.tap(std::string(37, 'w') + "...");
    EXPECT_EQ(screen.clipboard(), tags.front());
    EXPECT_TRUE(screen.shows("Hashtag copied"));

    cloud.update({"one"});
    EXPECT_LT(cloud.height(), 160);
}

TEST(TopTags, SelectionsAreExplainedOnceAndLastWhileTheyAreAmongTheFirstTwenty) {
    ScreenDriver screen;
    double change = 0;
    auto& card = openOnTop<card_toptags>({.profile = profileWith(1, 3), .resize = [&](double by) { change = by; }});
    card.setPosition(320, 100);
    // Worked out from the JSON: 9000 seconds / 3600 = 2.5 hours, and 1500 becomes 1.5K. The "@" is
    // dropped from the name.
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Picked for mara", "37% odds", "1.5K Posts", "2.5 hours"}));

    screen.tap("SELECT");
    screen.tap("OK");
    screen.tap("SELECT");
    screen.tap("SELECT");
    EXPECT_FALSE(screen.shows("OK"));
    // Three rows have been selected by now, the first despite its explanation; this tap undoes the
    // third.
    screen.tap("SELECTED");
    EXPECT_THAT(saved::selectedTopTags(), ElementsAre(Key("tag1"), Key("tag2")));

    card.update({});
    EXPECT_LT(change, 0);
    // A profile without tags shrinks the card but must not clear the selections.
    EXPECT_EQ(saved::selectedTopTags().size(), 2U);

    card.update(profileWith(-18, 25));
    // Counted from tag-18, tag1 is the 20th and tag2 the 21st, so tag2 loses its selection.
    EXPECT_THAT(saved::selectedTopTags(), ElementsAre(Key("tag1")));
    EXPECT_TRUE(screen.shows("tag-1"));
    EXPECT_FALSE(screen.shows("tag1"));
}

TEST(TopTags, DamagedEntriesShowWhatTheyHave) {
    ScreenDriver screen;
    const auto json = JsonValue::parse(R"({"toptags": [3, {"result_count": 7}, {"id": "bare", "metrics": "none"}]})");
    openOnTop<card_toptags>({.profile = UserProfile::read(*json)});
    // The number and the entry without an id get no row. The first two texts are the card's own
    // and are not compared.
    EXPECT_THAT(screen.texts(), ElementsAre(testing::_, testing::_, "bare", "0 Posts", "SELECT"));
}

}  // namespace
}  // namespace tessavo
