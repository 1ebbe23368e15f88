/*
 * Checks how texts, labels and buttons fit their contents, and which touches end in a callback,
 * both on a bare layer and inside a scroll view. The fixture's layer has its origin at kCenter, so
 * a widget added without a position lies under a touch there. Callbacks record an identifier,
 * which lets a test see both who answered and that nobody did. The scroll tests depend on the
 * order of press, move, pause and release, since the same points give another result at another
 * pace.
 */
#include "platform/display/scroll_view.h"
#include "platform/input/input.h"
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
    // Setting the text builds it again from the options, so the colour set just before is lost and
    // the size starts from 20 again. The label instead keeps its shrunk size, and its left edge
    // stays in place as the text gets shorter.
    text.setTextColor(kBlack).setText("short");
    label.setText("short");
    EXPECT_EQ(text.text().fontSize(), 20);
    EXPECT_EQ(text.text().color(), kWhite);
    EXPECT_LT(label.text().fontSize(), 20);
    EXPECT_NEAR(label.left(), left, 1e-9);
}

TEST_F(Kit, ATextThatFitsAtNoSizeIsCroppedWithAWarning) {
    auto& text = layer.add<QV_Text>({.text = std::string(10'000, 'w'), .width = 100, .height = 50});
    // When no size fits, the size goes back to the original 20 and the height is cut to the 50 of
    // the box.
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
            // One unit is allowed for rounding in the measured size.
            EXPECT_LE(shown->width(), box.width + 1);
            EXPECT_LE(shown->height(), box.height + 1);
        }
        EXPECT_EQ(text.getText(), odd);
        EXPECT_EQ(label.text().text(), odd);
        // An empty text is not looked up on the screen, only compared through the getters.
        EXPECT_TRUE(odd.empty() || app.findText(odd) != nullptr);
        layer.cleanChildren();
    }
}

TEST_F(Kit, ALinkFiresOnlyWhenReleasedOnItAndActive) {
    auto& link = layer.add<QV_Label>({.text = "more", .blur = true, .callBack = [this] { note(1); }});
    app.savePicture("blurred_link");
    // The release is 120 below the link, so it does not count. Of the three touches only the tap
    // on the active link calls back.
    app.drag(kCenter, {320, 600});
    app.tap(link);
    link.active(false);
    app.tap(link);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Kit, AButtonCoversTheScreenWhileHeldAndLetsGoWhenLeft) {
    // This rectangle lies under the button and records -1, which shows when a touch has gone past
    // the button to what is behind it.
    layer.add<Rect>({400, 400}).onTap([this] { note(-1); });
    auto& button = layer.add<QV_Button>(
        {.line1 = {.text = kLong}, .line2 = {{.text = "two"}}, .width = 200, .identifier = 7, .callBack = note});
    app.press(kCenter);
    EXPECT_TRUE(app.find<QV_ScreenCover>());
    app.moveTo({320, 600});
    EXPECT_FALSE(app.find<QV_ScreenCover>());
    // Once the finger has left, coming back does not take up the press again, and the release here
    // must not fire.
    app.moveTo(kCenter);
    app.release();

    app.tap(button);
    button.animate();
    app.tap(button);
    button.active(false);
    app.tap(button);
    // There is a single 7 although the button is tapped three times: it answers neither while it
    // animates nor while it is inactive. The -1 is the one touch that reached the rectangle.
    EXPECT_THAT(calls, ElementsAre(7, -1));
}

TEST_F(Kit, AButtonInAListHandsADragOnlyToTheScrollObjectItNames) {
    auto& list = layer.add<ScrollView>({640, 960});
    list.setScrollLength(2000);
    auto& named = list.content().add<QV_BackButton>(
        QV_BackButton::asIcon({.identifier = 1, .passSelectionOnScrollObject = list, .callBack = note}));
    auto& unnamed = list.content().add<QV_BackButton>(QV_BackButton::asIcon({.identifier = 2, .callBack = note}));
    // The content's coordinates start at the list's top left corner, and the list fills the
    // screen, so before any scrolling kCenter means the same point in both.
    named.setPosition(kCenter);
    unnamed.setPosition(320, 700);
    // A drag of 14 is still a press and calls back with 1. The next one, of 200, goes to the list,
    // which moves by about that much, and the button drops its cover without calling.
    app.drag(kCenter, {320, 466});
    app.drag(kCenter, {320, 280});
    EXPECT_NEAR(list.offset(), 200, 20);
    EXPECT_FALSE(app.find<QV_ScreenCover>());

    // Without a scroll object named, a drag leaves the button, and the list stays where it is.
    const double offset = list.offset();
    app.drag(unnamed.toScreen({}), unnamed.toScreen({0, -200}));
    EXPECT_EQ(list.offset(), offset);
    EXPECT_THAT(calls, ElementsAre(1));
}

// The callback comes while the press is still held; a release that is the first event past the cut-off still fires
// where a scroll view takes the touch over, and not where another object does.
TEST_F(Kit, AButtonCallsBackBeforeItsPressEnds) {
    bool coveredInCallBack = false;
    auto& list = layer.add<ScrollView>({640, 960});
    auto& other = layer.add<Rect>({10, 10}).setPosition(-300, -400);
    // The two rounds differ only in the object named: a list that can take a touch over, and a
    // plain rectangle that cannot. The tap fires in both and the jumping release only in the
    // first, which makes three calls.
    for (const Handle<Node>& scrollObject : {Handle<Node>(list), Handle<Node>(other)}) {
        auto& button = list.content().add<QV_Button>(
            {.width = 200, .passSelectionOnScrollObject = scrollObject, .callBack = [&](int) {
                 coveredInCallBack = app.find<QV_ScreenCover>() != nullptr;
                 note(3);
             }});
        button.setPosition(kCenter);
        app.tap(kCenter);
        app.press(kCenter);
        // The end is sent straight to the input with a new position, 20 below the press, so that
        // no move comes before it.
        input().touch(TouchPhase::Ended, {320, 500});
        app.settle();
        button.clean();
    }
    EXPECT_TRUE(coveredInCallBack);
    EXPECT_THAT(calls, ElementsAre(3, 3, 3));
}

TEST_F(Kit, ATouchOnAFlungListStopsItAndPressesNothing) {
    auto& list = layer.add<ScrollView>({640, 960});
    list.setScrollLength(5000);
    // The button fills the whole content, so any touch on the list is also a touch on the button.
    list.content()
        .add<QV_Button>({.width = 640, .height = 5000, .passSelectionOnScrollObject = list, .callBack = note})
        .setPosition(320, 2500);
    app.press(kCenter);
    // Five moves of 60 units, 10ms apart, leave the finger travelling at 6 units per millisecond,
    // which flings the list on release.
    for (int step = 1; step <= 5; ++step) {
        app.moveTo({320, 480 - 60.0 * step});
        app.advance(10ms);
    }
    app.release();
    app.advance(50ms);
    ASSERT_TRUE(list.isScrolling());
    // This press lands while the list is still moving. The offset read straight after it must hold
    // for the next 200ms and past the release, and the button under the finger must stay silent.
    app.press(kCenter);
    const double stopped = list.offset();
    app.advance(200ms);
    app.release();
    app.settle();
    EXPECT_FALSE(list.isScrolling());
    EXPECT_NEAR(list.offset(), stopped, 1);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(Kit, TheBackArrowFiresOnceAsItIsTouched) {
    layer.add<QV_BackButton>({.color = {255, 127.5, 0}, .callBack = note});
    // Channels are given out of 255, so 127.5 becomes 0.5.
    EXPECT_EQ(app.find<Image>()->color(), (Color{1, 0.5, 0}));
    app.press(kCenter);
    // The call is already there while the finger is down, and the release must not add a second
    // one.
    EXPECT_EQ(calls.size(), 1U);
    app.release();
    EXPECT_EQ(calls.size(), 1U);
}

}  // namespace
}  // namespace tessavo
