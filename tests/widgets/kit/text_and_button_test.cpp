#include "platform/display/scroll_view.h"
#include "support/screen_driver.h"
#include "widgets/kit/QV_BackButton.h"
#include "widgets/kit/QV_Button.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/kit/QV_ScreenCover.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

constexpr Point kCenter{320, 480};
const std::string kLong = "a text that is a good deal longer than its box";

class Kit : public testing::Test {
protected:
    Kit() { layer.setPosition(kCenter); }

    ScreenDriver app;
    Group& layer = stage().sceneLayer().add<Group>();
    std::vector<int> calls;
    Callback<int> note = [this](int identifier) { calls.push_back(identifier); };
};

TEST_F(Kit, ATextFitsAgainFromItsOptionsWhileALabelStaysShrunk) {
    auto& text = layer.add<QV_Text>({.text = kLong, .width = 200, .height = 30});
    auto& label = layer.add<QV_Label>({.text = kLong, .text_width = 200});
    EXPECT_LE(text.height(), 30);
    EXPECT_LE(label.width(), 200);

    const double left = label.left();
    text.setTextColor(kBlack).setText("short");
    label.setText("short");
    EXPECT_EQ(text.text().fontSize(), 20);
    EXPECT_EQ(text.text().color(), kWhite);
    EXPECT_LT(label.text().fontSize(), 20);
    EXPECT_NEAR(label.left(), left, 1e-9);
}

TEST_F(Kit, ATextThatFitsAtNoSizeIsCroppedWithAWarning) {
    auto& text = layer.add<QV_Text>({.text = std::string(10'000, 'w'), .width = 100, .height = 50});
    EXPECT_EQ(text.text().fontSize(), 20);
    EXPECT_EQ(text.height(), 50);
    EXPECT_TRUE(app.hasLogged("WARNING: [1_QV_Text] Text too long for width/height, using original."));
}

// Whatever a text holds, it is shown as it stands, and a text that cannot fit its box is cut to it.
TEST_F(Kit, OddTextsAreShownAsTheyStandWithinTheirBoxes) {
    const Size box{300, 80};
    for (const std::string& odd :
         {std::string(), std::string("<b>bold</b> &amp; <br/>%1 {}"), std::string(10'000, 'w')}) {
        SCOPED_TRACE(odd.substr(0, 20));
        auto& text = layer.add<QV_Text>({.text = odd, .width = box.width, .height = box.height});
        auto& label =
            layer.add<QV_Label>({.text = odd, .width = box.width, .height = box.height, .text_width = box.width});
        auto& button = layer.add<QV_Button>({.line1 = {.text = odd}, .width = box.width, .height = box.height});
        for (const Node* shown : std::initializer_list<const Node*>{&text, &label, &button}) {
            EXPECT_LE(shown->width(), box.width + 1);
            EXPECT_LE(shown->height(), box.height + 1);
        }
        EXPECT_EQ(text.getText(), odd);
        EXPECT_EQ(label.text().text(), odd);
        EXPECT_TRUE(odd.empty() || app.findText(odd) != nullptr);
        layer.cleanChildren();
    }
}

TEST_F(Kit, ALinkFiresOnlyWhenReleasedOnItAndActive) {
    auto& link = layer.add<QV_Label>({.text = "more", .blur = true, .callBack = [this] { note(1); }});
    app.savePicture("blurred_link");
    app.drag(kCenter, {320, 600});
    app.tap(link);
    link.active(false);
    app.tap(link);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Kit, AButtonCoversTheScreenWhileHeldAndLetsGoWhenLeft) {
    layer.add<Rect>({400, 400}).onTap([this] { note(-1); });
    auto& button = layer.add<QV_Button>(
        {.line1 = {.text = kLong}, .line2 = {{.text = "two"}}, .width = 200, .identifier = 7, .callBack = note});
    app.press(kCenter);
    EXPECT_TRUE(app.find<QV_ScreenCover>());
    app.moveTo({320, 600});
    EXPECT_FALSE(app.find<QV_ScreenCover>());
    app.moveTo(kCenter);
    app.release();

    app.tap(button);
    button.animate();
    app.tap(button);
    button.active(false);
    app.tap(button);
    EXPECT_THAT(calls, ElementsAre(7, -1));
}

TEST_F(Kit, AButtonInAListHandsADragOver) {
    auto& list = layer.add<ScrollView>({640, 960});
    list.setScrollLength(2000);
    list.content().add<QV_BackButton>(QV_BackButton::asIcon({.callBack = note})).setPosition(kCenter);
    app.drag(kCenter, {320, 466});
    app.drag(kCenter, {320, 280});
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_NEAR(list.offset(), 200, 20);
    EXPECT_FALSE(app.find<QV_ScreenCover>());
}

TEST_F(Kit, TheBackArrowFiresOnceAsItIsTouched) {
    layer.add<QV_BackButton>({.color = {255, 127.5, 0}, .callBack = note});
    EXPECT_EQ(app.find<Image>()->color(), (Color{1, 0.5, 0}));
    app.press(kCenter);
    EXPECT_EQ(calls.size(), 1U);
    app.release();
    EXPECT_EQ(calls.size(), 1U);
}

}  // namespace
}  // namespace tessavo
