#include "app/results/bubble_places.h"
#include "app/results/card_profile.h"
#include "app/results/overlay_tags.h"
#include "app/results/popularity.h"
#include "app/results/result_fixture.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

class TagPanel : public ResultFixture {
protected:
    void remove(std::string_view tag) {
        app.tap(tag);
        app.tap("Remove");
    }

    void editAs(std::string_view tag, std::string text) {
        app.tap(tag);
        app.find<TextField>()->setText(std::move(text));
        app.tap(*app.find<TextField>());
    }
};

TEST_F(TagPanel, SelectedTopTagsLeadAndTheReserveFillsGaps) {
    save("selectedTopTags", R"({"mine": {"id": "mine"}, "t1": {"id": "t1"}})");
    open({.hashes = numberedTags(29)});
    auto texts = bubbleTexts();
    ASSERT_EQ(texts.size(), 30);
    EXPECT_THAT(std::span(texts).first(3), ElementsAre("#mine", "#t1", "#t1"));
    EXPECT_EQ(texts.back(), "#t28");
    EXPECT_GT(bubbles()[1]->button().color().b, 0.9);
    EXPECT_LT(bubbles()[2]->button().color().b, 0.4);

    remove("#mine");
    EXPECT_EQ(bubbles().size(), 30);
    EXPECT_EQ(bubbleTexts().back(), "#t29");
    remove("#t29");
    EXPECT_EQ(bubbles().size(), 29);
}

TEST_F(TagPanel, ATextOfTagsIsSplitAtBlanksIntoWordsAsWritten) {
    open({.hashes = "#sea  sun\t#a#b "});
    EXPECT_THAT(bubbleTexts(), ElementsAre("#sea", "sun", "#a#b"));
}

TEST_F(TagPanel, ARenameIsTakenAsTypedAndALongTagIsCopiedWhole) {
    const std::string longTag(44, 'w');
    open({.hashes = std::vector<std::string>{"sea", "sun", longTag}, .socialSite = SocialSite::TikTok});
    editAs("#sea", "%s <b>");
    app.pressReturn();
    editAs("#sun", "#moon");
    app.tap("Edit");
    editAs("#moon", "#dropped");
    app.back();

    EXPECT_THAT(bubbleTexts(), ElementsAre("%s <b>", "#moon", "#" + longTag.substr(0, 36) + "..."));
    EXPECT_LE(bubbles().back()->screenBounds().right, 640);
    app.tapCopy(10);
    EXPECT_EQ(app.clipboard(), "%s <b> #moon #" + longTag);
}

TEST_F(TagPanel, InEveryLayoutTheBubblesKeepApartAndWithinReach) {
    std::vector<std::string> tags;
    for (std::size_t index = 0; index < 31; ++index) tags.emplace_back(5 + index * 7 % 11, 'a' + index % 26);
    open({.hashes = tags});
    for (const char* layout : {"Stack", "Mountain", "Pyramid", "Wave"}) {
        SCOPED_TRACE(layout);
        app.tap(layout);
        // The shape is worked out again without the tag.
        if (layout == std::string_view("Pyramid")) remove("#aaaaa");
        ScrollView& list = *ScrollView::enclosing(*bubbles().front());
        list.scrollToEnd();
        std::vector<Box> seen;
        for (const auto* bubble : bubbles()) {
            const Box box = bubble->screenBounds();
            EXPECT_TRUE(box.left >= 0 && box.right <= 640 && box.bottom <= list.screenBounds().bottom + 0.01);
            EXPECT_TRUE(std::ranges::none_of(seen, [&](const Box& other) { return other.overlaps(box); }));
            seen.push_back(box);
        }
    }
}

TEST(BubblePlaces, ShapedRowsFollowTheirEdgeOrTheMiddleAndOnlyARowTooWideShrinks) {
    using bubbles::Place;
    const double widths[] = {100, 60, 80, 700};
    const std::vector<ShapeRow> rows{{0}, {1, 2}, {3}};
    const double shrunk = 315 / 352.5;
    EXPECT_THAT(
        bubbles::shape(widths, rows, true, 640).places,
        ElementsAre(Place{{320, 0}}, Place{{275, 45}}, Place{{350, 45}}, Place{{320 - 2.5 * shrunk, 90}, shrunk}));
    EXPECT_THAT(bubbles::shape(widths, {{0}, {1, 2}}, false, 640).places,
                ElementsAre(Place{{55, 0}}, Place{{35, 45}}, Place{{110, 45}}, std::nullopt));
}

TEST_F(TagPanel, ADragOnABubbleScrollsTheListAndEditsNothing) {
    std::vector<std::string> tags;
    for (const auto& tag : numberedTags(30)) tags.push_back("travelphotography" + tag);
    open({.hashes = tags});
    const Point start = AppDriver::centerOf(*bubbles()[4]);
    app.drag(start, start - Point{0, 100});
    EXPECT_GT(ScrollView::enclosing(*bubbles().front())->offset(), 50);
    EXPECT_EQ(app.find<TextField>(), nullptr);
}

TEST_F(TagPanel, SeparatorsComeAndGoWithTheirLayout) {
    open({.hashes = numberedTags(3)});
    const auto brightness = [this] { return bubbles()[0]->button().color().r; };
    const double full = brightness();
    app.tap("Dot");
    app.advance(500ms);
    EXPECT_NE(app.findPicture("dot_icon.png"), nullptr);
    EXPECT_DOUBLE_EQ(brightness(), full / 2);

    // The fade that is still due must not dim the next layout.
    app.tapAt(app.centerOf(*app.findText("Bolt")));
    app.tap("Plain");
    app.advance(1s);
    EXPECT_EQ(app.findPicture("dot_icon.png"), nullptr);
    EXPECT_EQ(app.findPicture("bolt_icon.png"), nullptr);
    EXPECT_EQ(brightness(), full);
}

TEST_F(TagPanel, PopularityFollowsTheCounts) {
    const struct {
        std::vector<SearchRecord> searches;
        std::string title, label;
        double position;
    } cases[] = {
        {{tagRecord("a", 12'000'000)}, QVG.translate("popular_popular"), "12.0M", 1},
        {{tagRecord("a", 10'000'000)}, QVG.translate("popular_good"), "10.0M", 1},
        {{tagRecord("a", 1'000'000)}, QVG.translate("popular_rare"), "1.0M", 0.1},
        {{tagRecord("a", {}), tagRecord("b", 500'000)}, QVG.translate("popular_rare"), "500.0K", 0.15},
        {{tagRecord("a", 9'000'000, true)}, QVG.translate("popular_restricted"), "-1", 0.15},
        {{tagRecord("a", 0)}, "Click ANALYZE to see this data on this tag.", "-1", 0.15},
        {{tagRecord("a", 2'000'000), tagRecord("b", 4'000'000, true)}, "a: 2.0M, b: -1", "3.0M AVG", 0.3},
    };
    for (const auto& [searches, title, label, position] : cases) {
        const auto popularity = popularityOf(searches).value();
        EXPECT_EQ(popularity.title, title);
        EXPECT_EQ(popularity.label, label);
        EXPECT_DOUBLE_EQ(popularity.position, position) << label;
    }

    // The count ends beside the marker, on its line, and a long one near the left end stays on the screen.
    open({.searches = {tagRecord("a", 999'800), tagRecord("b", 999'999)}});
    const Box label = app.findText("999.9K AVG")->screenBounds();
    const Box marker = app.findPicture("triangle_icon.png")->screenBounds();
    EXPECT_GE(label.left, 0);
    EXPECT_NEAR(label.right, marker.left - 5, 0.5);
    EXPECT_NEAR(label.center().y, marker.center().y, 0.5);

    open({.title = "Plain title", .searches = {tagRecord("a", {})}});
    EXPECT_TRUE(app.shows("Plain title"));
    EXPECT_EQ(app.findPicture("triangle_icon.png"), nullptr);
}

TEST_F(TagPanel, AnAccountGetsItsCardAndKeepsTheTitle) {
    SearchRecord account{
        .search = "mara", .is_user = true, .count = 5, .metrics = {.followers = 1'500'000, .posts = 1'500'000}};
    open({.title = "Used by mara", .searches = {account}});
    EXPECT_THAT(app.texts(),
                testing::IsSupersetOf({"Used by mara", "1,500,000 Posts", "1.5M Followers", "0 Following"}));
    EXPECT_FALSE(app.shows("MARA"));
    EXPECT_EQ(app.findPicture("verified_badge.png"), nullptr);
    const Box card = app.find<card_profile>()->screenBounds();
    EXPECT_DOUBLE_EQ(card.width(), 580);
    EXPECT_NEAR(app.findText("1.5M Followers")->screenBounds().center().y, card.center().y, 0.01);

    account.is_verified = true;
    open({.searches = {account}});
    EXPECT_LT(app.findText("0 Following")->screenBounds().right,
              app.findPicture("verified_badge.png")->screenBounds().left);
}

TEST_F(TagPanel, TheSearchCountStartsOverFarBelowZeroAfterSixShows) {
    QVG.saveFile.set("searchcount", 5);
    open({});
    EXPECT_EQ(QVG.saveFile["searchcount"].integer(), 6);
    open({.animateTags = true});
    EXPECT_EQ(QVG.saveFile["searchcount"].integer(), -99'999);
}

TEST_F(TagPanel, HideReportsAndRemovesThePanel) {
    bool closed = false;
    const Handle panel = openOnTop<overlay_tags>(app.lifetime(), {.onClose = [&] { closed = true; }});
    panel->hide();
    app.settle();
    EXPECT_TRUE(closed && !panel);
}

}  // namespace
}  // namespace tessavo
