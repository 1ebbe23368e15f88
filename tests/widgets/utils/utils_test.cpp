/*
 * Checks helpers used around the widgets: sharing and mail, a vertical scroll stack, wrapping chip
 * rows and small effects. Sharing is observed through a substituted system sheet and photo folder,
 * while layout is checked as exact positions that follow from sizes and gaps.
 */
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "support/screen_driver.h"
#include "widgets/behaviours/chip_flow.h"
#include "widgets/utils/effects.h"
#include "widgets/utils/scroll_stack.h"
#include "widgets/utils/sharing.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

class Utils : public testing::Test {
protected:
    ScreenDriver app{{.settings = {.EMAIL_ADDRESS = "help@tessavo.example", .DOWNLOAD_URL = "https://get.example"}}};
    Group& layer = stage().sceneLayer();
};

TEST_F(Utils, SharingTakesTheBestWayThatTheSystemHas) {
    int closed = 0;
    const ShareOptions share{.filename = "card.png", .onClose = [&] { ++closed; }};
    ASSERT_TRUE(writeFile(device().pathOf(Folder::Documents, "card.png"), "picture"));
    const auto photos = device().pathOf(Folder::Documents, "photos");
    native().outside.photoFolder = photos;
    // With no sheet available, sharing asks first and copies the picture on yes. Cancel has to
    // come first, since the copy made by yes would break the check that no file exists.
    for (const std::string answer : {"cancel", "yes"}) {
        socialShare(share);
        app.settle();
        app.tap(QVG.translate(answer));
        EXPECT_EQ(fileExists(photos / "card.png"), answer == "yes");
    }

    std::vector<Sheet> sheets;
    native().outside.showSheet = [&](const Sheet& sheet, const Callback<SheetResult>& onClose) {
        sheets.push_back(sheet);
        onClose({});
    };
    // The kinds add up, so the second round offers both and Share must win over SocialPost.
    for (const SheetKind kind : {SheetKind::SocialPost, SheetKind::Share}) {
        native().outside.sheets.push_back(kind);
        socialShare(share);
        EXPECT_EQ(sheets.back().kind, kind);
    }
    EXPECT_EQ(sheets.front().url, "https://get.example");
    EXPECT_EQ(sheets.back().message, "View ANY Hashtags account with Tessavo --> https://get.example");
    EXPECT_EQ(closed, 4);

    send_email();
    EXPECT_THAT(app.openedUrls, ElementsAre(testing::StartsWith("mailto:help@tessavo.example?subject=")));
}

TEST_F(Utils, AStackMakesRoomWhenAnObjectIsResized) {
    auto& view = layer.add<ScrollView>({.width = 600, .height = 300});
    ScrollStack stack(view, 10);
    const std::vector<Node*> cards{&stack.add<Rect>({200, 100}), &stack.add<Rect>({200, 50}),
                                   &stack.add<Rect>({200, 100})};
    const auto places = [&] {
        app.settle();
        return std::vector{cards[0]->y(), cards[1]->y(), cards[2]->y()};
    };
    // Places are centres: heights 100, 50 and 100 with gaps of 10 span 10 to 110, 120 to 170 and
    // 180 to 280.
    EXPECT_THAT(places(), ElementsAre(60, 145, 230));
    EXPECT_EQ(cards[0]->x(), 300);

    // Positions count from 1, so this is the second card; it now spans 120 to 270 and pushes the
    // third down by 100.
    stack.customResize(2, 150);
    EXPECT_THAT(places(), ElementsAre(60, 195, 330));
    EXPECT_EQ(view.scrollLength(), 550);

    stack.customResize(2, 400);
    // Zero brings back the initial height of 50.
    stack.customResize(2, 0);
    EXPECT_THAT(places(), ElementsAre(60, 145, 230));

    // The margin of 20 below 280 gives 300, here the top edge; 40 of height and another 20 give
    // 360.
    for (const double y : {300, 360}) {
        auto& hanging = layer.add<Group>();
        stack.customInsert(hanging, {.baseHeight = 40, .topAnchored = true, .margin = 20});
        EXPECT_EQ(hanging.y(), y);
    }
}

TEST(Chips, WrapWhenTheyWouldPassTheEdge) {
    ChipFlow flow({.left = 10, .right = 220, .y = 20, .gap = 10, .rowPitch = 50});
    EXPECT_EQ(flow.place(100), (Point{60, 20}));
    EXPECT_EQ(flow.place(100), (Point{170, 20}));
    EXPECT_EQ(flow.place(100), (Point{60, 70}));
    // The second argument decides the wrap: from 120, a width of 100 just reaches 220 and fits.
    // The full 140 sets the centre, 120 + 70, and may pass the edge.
    EXPECT_EQ(flow.place(140, 100), (Point{190, 70}));
    EXPECT_EQ(flow.place(400), (Point{210, 120}));
    EXPECT_EQ(flow.rows(), 3);
}

TEST_F(Utils, SmallEffects) {
    auto& frame = createContainerImage(layer, {"icon.png", {100, 50}, {400, 100}});
    EXPECT_EQ(frame.child(0).bounds().size(), (Size{200, 50}));

    addToolTip(frame.setPosition(200, 200), {"Rank", "How likely you are to be seen"});
    app.tap(frame);
    EXPECT_TRUE(app.shows("How likely you are to be seen"));

    EXPECT_NEAR(shakeEasing(0, 500, 100, 999), 100, 20.5);
    EXPECT_EQ(shakeEasing(500, 500, 100, 999), 100.5);

    // Sizes shrink on a screen smaller than 640 by 960 but do not grow on a larger one.
    for (const auto& [scale, size] : {std::pair{0.5, 50}, {1, 100}, {2, 100}}) {
        QV_Defaults.ScreenWidth = 640 * scale;
        QV_Defaults.ScreenHeight = 960 * scale;
        EXPECT_EQ(deviceSize(100), size);
    }
}

}  // namespace
}  // namespace tessavo
