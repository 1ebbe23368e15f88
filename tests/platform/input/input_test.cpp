/*
 * Drives touches, drags, wheel turns, typing, the back key and links through a ScreenDriver and
 * checks what the nodes and the system make of them. Many listeners append to the shared heard
 * list, so one comparison checks both who was told and in which order. Tests add nodes to layer,
 * where the node added last is met first, act through app, then read heard or the node's own
 * state.
 */
#include "platform/input/input.h"

#include "platform/display/scroll_view.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kCenter{320, 480};

class Touches : public testing::Test {
protected:
    Node& addBox(Group& group, const std::string& name, bool consumes) {
        // Only Began is recorded, so a whole tap adds a name once, while the returned answer is
        // the same for every phase.
        return group.add<Rect>({200, 200}).onTouch([this, name, consumes](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) heard.push_back(name);
            return consumes;
        });
    }
    ScrollView& addList() {
        auto& list = layer.add<ScrollView>({640, 600});
        // One tappable box fills the content, so a drag or a stopping touch wrongly taken for a
        // tap would show up in heard.
        list.content().add<Rect>({640, 3000}).setAnchor(0, 0).onTap([this] { heard.emplace_back("tap"); });
        return list;
    }

    ScreenDriver app;
    // app is declared before layer because this initialiser already uses stage().
    Group& layer = static_cast<Group&>(stage().sceneLayer().add<Group>().setPosition(kCenter));
    std::vector<std::string> heard;
};

TEST_F(Touches, TravelDownUntilConsumedAndPassWhatIsHidden) {
    addBox(layer, "bottom", true);
    addBox(layer, "middle", true);
    addBox(layer, "invisible", true).setVisible(false);
    // Fully transparent yet marked hit-testable, so it still hears the touch, unlike the box
    // hidden with setVisible(false).
    addBox(layer, "marked", false).setAlpha(0).setHitTestable();
    // The tap falls 50 units off the centre, outside this 10 by 10 container, so the larger box
    // within is not reached there.
    addBox(layer.add<Container>({10, 10}), "clipped", true);
    addBox(layer, "top", false);

    app.tap(kCenter + Point{50, 50});
    EXPECT_THAT(heard, ElementsAre("top", "marked", "middle"));
}

TEST_F(Touches, NoTapLandsOnWhatWasCoveredOrHasJustOpened) {
    layer.add<Rect>({200, 200}).onTap([this] { heard.emplace_back("below"); });
    auto& cover = layer.add<Rect>({200, 200}).swallowInput();
    app.press(kCenter);
    // The cover took the press, so removing it before the release must not hand the tap to the box
    // below.
    cover.clean();
    app.release();

    app.press(kCenter);
    auto& opened = layer.add<Rect>({200, 200}).onTap([this] { heard.emplace_back("opened"); });
    app.release();
    EXPECT_THAT(heard, IsEmpty());

    opened.clean();
    app.tap(kCenter);
    EXPECT_THAT(heard, ElementsAre("below"));
}

TEST_F(Touches, ADragScrollsWithoutATapAndBouncesBack) {
    auto& list = addList();
    app.drag({320, 700}, {320, 400});
    EXPECT_NEAR(list.offset(), 300, 1e-6);

    // From 300 the finger goes back 560, which is 260 past the start, and the list must still come
    // to rest at 0.
    app.drag({320, 200}, {320, 760});
    EXPECT_EQ(list.offset(), 0);

    list.setLocked(true);
    app.drag({320, 700}, {320, 400});
    EXPECT_EQ(list.offset(), 0);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(loop().nextDue(), std::nullopt);
}

TEST_F(Touches, AFlingCoastsAndTheTouchThatStopsItIsNoTap) {
    auto& list = addList();
    app.press({320, 700});
    for (int step = 1; step <= 5; ++step) {
        app.advance(16ms);
        // Five steps of 40 units scroll 200 by hand, so an offset above 400 needs more than that
        // again from coasting.
        app.moveTo({320, 700.0 - 40 * step});
    }
    app.release();
    app.advance(200ms);
    EXPECT_GT(list.offset(), 400);

    const double stoppedAt = list.offset();
    app.tap(kCenter);
    EXPECT_EQ(list.offset(), stoppedAt);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touches, AStripLeavesDragsAcrossItAndTheWheelToItsPage) {
    auto& list = addList();
    auto& strip = list.content().add<ScrollView>({640, 400, ScrollView::Direction::Horizontal});
    strip.setPosition(320, 400);
    strip.setScrollLength(2000);

    // Both drags start on the strip: 200 units sideways move the strip, 100 units upwards move the
    // list.
    app.drag({500, 600}, {300, 600});
    app.drag({320, 600}, {320, 500});
    EXPECT_NEAR(strip.offset(), 200, 1e-6);
    EXPECT_NEAR(list.offset(), 100, 15);

    // The list can scroll 2400 units, 3000 of content less 600 of view, so 9000 must stop at the
    // end.
    app.wheel({320, 600}, {0, 9000});
    EXPECT_TRUE(list.isAtEnd());
    layer.add<Rect>({640, 960}).swallowInput();
    app.wheel({320, 600}, {0, -100});
    EXPECT_TRUE(list.isAtEnd());
}

TEST_F(Touches, AFieldReportsItsEditsInUtf16Units) {
    std::vector<InputEvent> events;
    auto& field =
        layer.add<TextField>({.width = 400, .height = 60, .text = "🌍a", .onInput = [&](const InputEvent& event) {
                                  events.push_back(event);
                              }});
    app.tap(field);
    // The globe takes two UTF-16 units, so position 2 lies between it and the letter.
    field.setCursorPosition(2);
    app.type("a");
    app.pressReturn();
    TextField::dismissKeyboard();

    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].phase, InputPhase::Began);
    EXPECT_EQ(events[1].text, "🌍aa");
    EXPECT_EQ(events[1].startPosition, 2);
    EXPECT_EQ(events[1].newCharacters, "a");
    EXPECT_EQ(events[2].phase, InputPhase::Submitted);
    EXPECT_EQ(events[3].phase, InputPhase::Ended);
}

TEST_F(Touches, AOneLineFieldHoldsTheBlanksThatItShowsForPastedLineBreaks) {
    auto& field = layer.add<TextField>({.width = 400, .height = 60, .text = "<>"});
    app.tap(field);
    field.setCursorPosition(1);
    // The line break and the tab each become a blank in the stored text, and the cursor ends up
    // behind the pasted part, before the closing bracket.
    app.paste("sea\nsun\tsand");
    app.type("!");
    EXPECT_EQ(field.text(), "<sea sun sand!>");
}

TEST_F(Touches, ATextBoxTakesLinesAndMayBeClosedByItsOwnListener) {
    std::string last;
    Handle<TextField> box;
    box =
        layer.add<TextField>({.width = 400, .height = 200, .multiline = true, .onInput = [&](const InputEvent& event) {
                                  last = event.text;
                                  // The text is copied to last first, because clean() removes the
                                  // box while its own listener is still running.
                                  if (last.ends_with('!')) box.clean();
                              }});
    app.tap(*box);
    app.type("one\n");
    app.paste("<b>سفر</b>");
    app.savePicture("text_box");
    app.type("!");

    EXPECT_EQ(last, "one\n<b>سفر</b>!");
    EXPECT_FALSE(TextField::focused());
}

TEST_F(Touches, TheSystemAlertShowsOnceAndTakesTheBackKeyFirst) {
    auto page = QVG.android_button_handler.register_action(app.lifetime(), [this] { heard.emplace_back("page"); });
    page.block_back_button(false);
    const auto note = [this](int button) { heard.push_back(std::to_string(button)); };
    // The second, identical request adds no second alert: one tap on Retry leaves none up and
    // reports once.
    for (int i = 0; i < 2; ++i) native().showAlert("Offline", "Please try again.", {"Cancel", "Retry"}, note);
    app.savePicture("system_alert");
    app.tap("Retry");
    EXPECT_FALSE(native().isAlertUp());

    native().showAlert("Offline", "Please try again.", {"OK"}, note);
    // The first back key closes the alert and reports 0, where buttons count from 1; only the
    // second reaches the page.
    app.back();
    app.back();
    EXPECT_THAT(heard, ElementsAre("2", "0", "page"));
}

TEST_F(Touches, OnlyWebAndMailLinksOpen) {
    for (const char* link : {"file:///etc/passwd", "FILE:/etc", "/etc/passwd", "notes.txt", "", "javascript:x"}) {
        EXPECT_FALSE(native().openUrl(link)) << link;
    }
    EXPECT_TRUE(native().composeMail({"help@example.com", "a&b=c", ""}));
    // The ampersand and equals sign are escaped so that they stay inside the subject instead of
    // starting another field.
    EXPECT_THAT(app.openedUrls, ElementsAre("mailto:help@example.com?subject=a%26b%3Dc&body="));
}

}  // namespace
}  // namespace tessavo
