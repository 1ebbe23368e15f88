/*
 * Follows a caption from the search to the clipboard, for tags, an account, TikTok and the AI
 * search. Each test compares the copied text with the tags on screen, read by shownTags(), so it
 * does not depend on which tags the search returns. The layouts differ in what stands between the
 * tags: dots, line ends or blanks.
 */
#include <fmt/format.h>

#include "app/results/overlay_hashtags.h"
#include "app/results/tag_bubbles.h"
#include "framework/QV_Utils/strings.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// From a search to a caption on the clipboard.
class CaptionJourney : public Journey {
protected:
    [[nodiscard]] std::vector<std::string> shownTags() const {
        std::vector<std::string> tags;
        for (const auto* bubble : app.findAll<QV_FancyButton>()) {
            // Other buttons are of the same class; only those that sit directly in a TagBubbles
            // are tags.
            if (dynamic_cast<TagBubbles*>(bubble->parent())) tags.push_back(bubble->getText());
        }
        return tags;
    }

    [[nodiscard]] std::vector<std::string> firstTags(std::size_t count) const {
        auto tags = shownTags();
        // Too few tags would be filled up with empty texts, which makes the comparison in the test
        // fail instead of passing on a shorter list.
        tags.resize(count);
        return tags;
    }

    void switchTo(std::string_view site) {
        app.tap(site);
        // The switch takes time, so the clock is moved on and the app settles before the next tap.
        app.advance(1s);
        app.settle();
    }
};

TEST_F(CaptionJourney, TagsAreSearchedTrimmedLaidOutAndCopied) {
    app.search("#travel #food");
    ASSERT_EQ(shownTags().size(), 30);
    EXPECT_THAT(app.texts(), Contains(testing::MatchesRegex("travel: [0-9.]+M, food: [0-9.]+M")));
    EXPECT_THAT(app.texts(), Contains(EndsWith("M AVG")));

    app.tap("#foodie");
    app.tap("Remove");
    app.tap("Dot");
    app.tapCopy(30);
    const auto tags = shownTags();
    // The count is 30 again after the removal, so another tag has taken the free place.
    ASSERT_EQ(tags.size(), 30);
    EXPECT_THAT(tags, Not(Contains("#foodie")));
    // The tags are read before the copy is compared, and the order on screen must be the order in
    // the caption.
    EXPECT_EQ(app.clipboard(), fmt::format("{}", fmt::join(tags, " • ")));
    EXPECT_TRUE(app.shows("Top 30 copied"));

    app.tap("OK");
    app.tap("Pyramid");
    app.tapCopy(10);
    // The caption opens with a line end and U+2800, a blank that is not white space to most
    // programs, so the indent of the pyramid can survive trimming.
    EXPECT_THAT(app.clipboard(), StartsWith("\n\u2800"));
    // Each tag brings one #, so counting them counts the tags whatever the layout puts between
    // them.
    EXPECT_EQ(std::ranges::count(app.clipboard(), '#'), 10);

    app.back();
    app.back();
    EXPECT_EQ(app.find<overlay_hashtags>(), nullptr);
    EXPECT_THAT(app.eventNames(), IsSupersetOf({"viewtags", "showHashtags:instagram", "copytags"}));
}

TEST_F(CaptionJourney, AnAccountsTagsStandUnderItsCard) {
    app.search("@mara.travel");
    EXPECT_TRUE(app.shows("Hashtags used by @mara.travel"));
    EXPECT_TRUE(app.showsPart("Followers"));
    EXPECT_NE(app.findPicture("mara.travelProf.png"), nullptr);
    EXPECT_FALSE(app.shows("TRACK"));

    app.tap("Stack");
    app.tapCopy(15);
    // This layout puts each tag on a line of its own.
    EXPECT_EQ(string_split(app.clipboard(), "\n"), firstTags(15));
}

TEST_F(CaptionJourney, TikTokAndTheAiSearchGiveCaptionsButNoAnalysis) {
    const struct {
        std::string site, event;
        ColorScheme scheme;
    } cases[] = {
        {"TikTok", "showHashtags:tiktok", ColorScheme::TikTok},
        {"AI", "showHashtags:aitags", ColorScheme::Ai},
    };
    for (const auto& [site, event, scheme] : cases) {
        // Names the site in a failure, since both rounds run through the same lines.
        SCOPED_TRACE(site);
        switchTo(site);
        app.search("#dog");
        EXPECT_EQ(setup.COLOR_SCHEME, scheme);
        EXPECT_THAT(app.eventNames(), Contains(event));
        EXPECT_THAT(shownTags(), Contains("#puppy"));
        EXPECT_FALSE(app.shows("ANALYZE"));

        app.tapCopy(25);
        EXPECT_EQ(string_split(app.clipboard(), " "), firstTags(25));
        // The next site starts from a fresh app, not from the results still open here.
        app.restart();
    }
}

}  // namespace
}  // namespace tessavo
