/*
 * Tests the cross-promotion feed and the carousel that shows it. `QV_Orbisk` fetches the list into
 * `QVG.Orbisk_apps`, and the overlay builds its cards from there when it opens or is updated.
 * Tests that need unusual items therefore fetch first, edit the shared list, and open the overlay
 * last. Drags, presses and the advancing clock then show when the strip snaps, rests or opens a
 * link.
 */
#include "platform/device/device.h"
#include "services/Orbisk/QV_Orbisk.h"
#include "services/Orbisk/overlay_orbisk.h"
#include "support/online_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Orbisk : public testing::Test {
protected:
    void fetch() {
        feed.init();
        app.settle();
    }
    void fetch(std::string body) {
        app.wire().replace("/orbisk/", 200, std::move(body));
        fetch();
    }
    overlay_orbisk& open() {
        return app.open<overlay_orbisk>({.onClose = [this](auto action) { closes.push_back(action); }});
    }
    [[nodiscard]] ScrollView& strip() const { return *app.find<ScrollView>(); }
    [[nodiscard]] Node& card(std::size_t index) const { return strip().content().child(index); }

    OnlineDriver app;
    QV_Orbisk feed;
    std::vector<overlay_orbisk::Action> closes;
};

TEST(CarouselLayout, FollowsTheScreensShapeAndLetsTheLastCardReachTheMiddle) {
    const CarouselLayout tall({640, 960}, 200, 640);
    EXPECT_NEAR(tall.card.height, 509.75, 0.01);
    // Card 1 is in the middle at offset 440.
    EXPECT_NEAR(tall.snapOffset(1), 440, 1e-9);
    EXPECT_NEAR(tall.cardScale(1, 0), 0.836, 0.001);
    // Far from the middle the scale stops shrinking at 0.3.
    EXPECT_EQ(tall.cardScale(9, 0), 0.3);
    // Exactly halfway between two cards the lower one wins, and an offset far beyond the end still
    // gives the last of the three.
    EXPECT_EQ(tall.nearestCard(tall.pitch / 2, 3), 0U);
    EXPECT_EQ(tall.nearestCard(9000, 3), 2U);
    // A single card leaves no distance to measure progress against, so it stays 0.
    EXPECT_EQ(tall.progress(50, 1), 0);

    const CarouselLayout wide({960, 640}, 0, 1900);
    EXPECT_FALSE(wide.isPortrait);
    EXPECT_EQ(wide.card.width, 384);
    // The strip can move by the scroll length less its own 1900, and that must be enough to bring
    // the last card to the middle.
    EXPECT_GE(wide.scrollLength(3) - 1900, wide.snapOffset(2));
}

TEST_F(Orbisk, BadItemsAreSkippedAndABadFeedLeavesTheList) {
    setup.GAME_NAME.clear();
    // Only the last item has a usable id. Its number becomes the text "7", and a title or link of
    // the wrong type becomes empty instead of costing the item.
    fetch(R"({"data": {"cross_promotions": [null, 4, {"title": "No id"}, {"id": {}},
              {"id": 7, "title": [], "url": {}, "card": 3, "icon": "i", "banner": "b"}]}})");
    EXPECT_THAT(app.wire().sent()[0].url, testing::EndsWith("/orbisk/?game_name=nurelapp"));
    // None of these replies, nor the failed request after them, may clear or change the list of
    // the first fetch.
    for (const auto* body : {"<html>", "[]", R"({"data": 1})", R"({"data": {"cross_promotions": "x"}})"}) fetch(body);
    app.wire().fail("/orbisk/");
    fetch();

    EXPECT_THAT(QVG.Orbisk_apps, ElementsAre(testing::FieldsAre("7", "", "", "i", "b")));
    EXPECT_THAT(app.texts(), IsEmpty());
}

TEST_F(Orbisk, AHostileItemNeitherLeavesTheCacheNorOpensAFile) {
    fetch();
    QVG.Orbisk_apps.resize(1);
    // The id becomes part of the names of the cached pictures, so a path in it could lead out of
    // the cache folder. The last check looks for such a file one level up.
    QVG.Orbisk_apps[0].id = "../x";
    QVG.Orbisk_apps[0].url = "file:///etc/passwd";
    open();
    app.tap(card(0));

    EXPECT_THAT(app.openedUrls, IsEmpty());
    // The name `any` is not used as a file; it only serves to find the folder.
    const auto cache = device().pathOf(Folder::Temporary, "any").parent_path();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 2);
    EXPECT_FALSE(exists(cache.parent_path() / "x_card.png"));
}

TEST_F(Orbisk, ALoneAppWithoutALinkSnapsBackAndIgnoresTaps) {
    fetch();
    QVG.Orbisk_apps.resize(1);
    QVG.Orbisk_apps[0].url.clear();
    open();
    const Point middle = app.centerOf(card(0));
    app.drag(middle, middle - Point{200, 0});
    // The snap starts a second after the release, so this leaves 200 ms for the movement itself.
    app.advance(1200ms);
    EXPECT_NEAR(app.centerOf(card(0)).x, middle.x, 1e-6);

    app.logged.clear();
    app.tap(card(0));
    app.tap(*app.findPicture("_cardBanner.png"));
    EXPECT_THAT(app.openedUrls, IsEmpty());
    // A tap without a link does not even leave a line in the log.
    EXPECT_THAT(app.logged, IsEmpty());
}

TEST_F(Orbisk, TheStripSnapsASecondAfterItIsLetGoAndThenRests) {
    fetch();
    open();
    const Point middle = app.centerOf(card(0));
    app.drag(middle + Point{150, 0}, middle - Point{150, 0});
    const double dropped = strip().offset();
    // A finger on the strip holds back the snap: for two seconds the offset must stay where the
    // drag left it.
    app.press(middle);
    app.advance(2s);
    EXPECT_EQ(strip().offset(), dropped);

    app.release();
    app.advance(1200ms);
    EXPECT_NEAR(app.centerOf(card(1)).x, middle.x, 1e-6);
    EXPECT_NEAR(card(1).xScale(), 1, 1e-6);
    EXPECT_LT(card(0).xScale(), 0.9);
    // A resting strip must leave no timer behind, or the app would keep waking up.
    EXPECT_FALSE(loop().nextDue());

    app.openedUrls.clear();
    app.tap(middle);
    EXPECT_THAT(app.openedUrls, ElementsAre(QVG.Orbisk_apps[1].url));
}

TEST_F(Orbisk, AnEmptyCarouselOpensTakesALateListAndClosesOnce) {
    const Handle<overlay_orbisk> carousel = open();
    // Dragging and waiting must also work with no cards, where there is nothing to snap to.
    app.drag(app.centerOf(strip()), {10, 300});
    app.advance(2s);
    fetch();
    EXPECT_EQ(strip().content().numChildren(), 0U);
    // A list that arrives late is not shown by itself; the open overlay takes it over only in
    // `update`.
    carousel->update();
    EXPECT_EQ(strip().content().numChildren(), QVG.Orbisk_apps.size());

    app.tapAt(app.centerOf(*app.findPicture("button_large_greater.png")));
    // The back key comes after the close button has done its work, and must not report a second
    // close.
    app.back();
    EXPECT_THAT(closes, ElementsAre(overlay_orbisk::Action::Canceled));
    EXPECT_FALSE(carousel);
}

TEST(Carousel, FitsEveryScreenWithALongTitle) {
    for (const Screen& screen : {Screen{{640, 960}}, Screen{{640, 980}}, kTallScreen, Screen{{1400, 960}}}) {
        OnlineDriver app({.screen = screen});
        QV_Orbisk feed;
        feed.init();
        app.settle();
        // The titles must grow before the overlay opens, because it reads the list then.
        for (CrossPromotion& other : QVG.Orbisk_apps) other.title += " with a name that goes on and on and on";
        app.open<overlay_orbisk>();
        // The sum of the sides tells the pictures apart, as 1600 and 1620 for the first two
        // screens. Another screen with the same sum would share a name.
        app.savePicture("carousel-" + std::to_string(static_cast<int>(screen.size.width + screen.size.height)));

        const Box banner = app.findPicture("_cardBanner.png")->screenBounds();
        EXPECT_LE(banner.bottom, QV_Defaults.safeBottom);
        EXPECT_LE(app.find<Text>()->screenBounds().right, banner.right + 1);
    }
}

}  // namespace
}  // namespace tessavo
