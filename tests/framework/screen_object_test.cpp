/*
 * Checks what screen objects share: the end of their work, the back key, the screen's measures,
 * text fitting, the spinner and touches. A ScreenDriver stands in for the device, and tests act
 * through it by tapping, dragging, pressing back or advancing time. BusyScreen starts timers, a
 * tween, a listener and a back key that all raise one counter, so a counter still at 0 after
 * closing shows that none of them outlived the screen.
 */
#include <fmt/core.h>

#include "framework/QV_Utils/activity_indicator.h"
#include "framework/QV_Utils/text_metrics.h"
#include "framework/QV_Utils/touch.h"
#include "platform/display/scroll_view.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts one of everything that a screen can start.
class BusyScreen : public ScreenObject {
public:
    struct Options {
        // Borrowed from the test. It must be set and outlive the screen, as the callbacks write
        // through it without a check.
        int* calls = nullptr;
    };

    explicit BusyScreen(Options options) : ScreenObject("BusyScreen") {
        // The pointer is copied out of the options, which are gone once the constructor returns.
        const auto call = [calls = options.calls] { ++*calls; };
        after(100ms, call);
        every(10ms, call);
        to({.alpha = 0.5, .time = 100ms, .onComplete = call});
        listen(QVG.favorite_changed, call);
        // The entry is unblocked on purpose. A blocked one would stay silent anyway, and a back
        // press after closing would prove nothing.
        registerBackKey(call).block_back_button(false);
        label_ = add<Text>({.text = "close", .font = FONT});
        label_->setPosition(320, 480).onTap([this] {
            // What follows still uses the label and starts a new tween, so clean() must keep the
            // objects usable until the callback returns and also end work that is started after
            // it.
            clean();
            label_->setText("gone");
            add<Rect>({10, 10}).to({.x = 5});
        });
    }

private:
    Handle<Text> label_;
};

class Lifetimes : public testing::Test {
protected:
    ScreenDriver app;
    // Declared after the driver, so the nodes that the driver itself creates are part of the
    // count.
    const std::size_t nodesAtStart = Node::count();
    int calls = 0;
};

TEST_F(Lifetimes, AnObjectMayCloseItselfInACallbackAndAllItsWorkEnds) {
    const Handle screen = openOnTop<BusyScreen>({&calls});
    // The guarded callback can still be called after the screen has ended, like a reply that
    // arrives late, but then does nothing.
    auto lateReply = screen->lifetime().guard([this] { ++calls; });

    app.tapAt({320, 480});
    lateReply();
    QVG.favorite_changed.dispatch();
    app.back();
    // The handle is already empty here; cleaning it again must do no harm.
    screen.clean();

    EXPECT_FALSE(screen);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Node::count(), nodesAtStart);
    // No due time means that no timer or tween is left in the loop.
    EXPECT_EQ(loop().nextDue(), std::nullopt);
}

TEST_F(Lifetimes, WhatAnOwnerOpensMayCloseBeforeItOrWithIt) {
    auto& owner = openOnTop<BusyScreen>({&calls});
    owner.open<BusyScreen>({&calls}).clean();
    const Handle second = owner.open<BusyScreen>({&calls});
    // Closing a child may even close its owner.
    owner.add<Rect>({10, 10}).lifetime().onEnd([&owner] { owner.clean(); });
    // The last child is the Rect just added. Its end closes the owner while the child is still
    // being cleaned, and the owner takes the second screen with it.
    owner.child(owner.numChildren() - 1).clean();
    app.settle();

    EXPECT_FALSE(second);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Node::count(), nodesAtStart);
}

TEST(BackKey, RunsOnlyTheNewestEntryAndOnlyWhenThatIsUnblocked) {
    ScreenDriver app;
    std::string ran;
    const auto entry = [&](char name) {
        auto handle = QVG.android_button_handler.register_action(app.lifetime(), [&ran, name] { ran += name; });
        handle.block_back_button(false);
        return handle;
    };
    auto p = entry('P');
    auto q = entry('Q');
    app.back();
    q.block_back_button(true);
    // A blocked newest entry swallows the press; it does not fall through to P.
    app.back();
    q.clean();
    app.back();
    // The returned handle is dropped at once, yet the entry stays registered: only clean(),
    // unregister_action() or the end of its lifetime removes it.
    entry('R');
    // A second clean() of Q must not hit the entry that came after it, or R would be missing
    // below.
    q.clean();
    p.clean();
    app.back();
    QVG.android_button_handler.block();
    app.back();
    QVG.android_button_handler.unblock();
    // S is removed by its index before the press, so R is the newest again and runs a second time.
    QVG.android_button_handler.unregister_action(entry('S').index());
    app.back();

    EXPECT_EQ(ran, "QPRR");
}

TEST(ScreenMetrics, FollowTheScreenAndTellOnlyOfRealChanges) {
    ScreenDriver app({.screen = {{1280, 2272}, {.top = 80, .bottom = 40}}});
    // At 640 units across, 1280 x 2272 pixels are 1136 units high, 176 more than 960, with half of
    // it above: -88. The top inset of 80 pixels is 40 units, so the safe area starts at -48.
    EXPECT_EQ(QV_Defaults.ScreenTopY, -88);
    EXPECT_EQ(QV_Defaults.safeTop, -48);
    EXPECT_EQ(QV_Defaults.standardizeSize(32), 34);

    int resizes = 0;
    QV_Defaults.addResizeListener(app.lifetime(), [&](Point) { ++resizes; });
    stage().orientationChanged.dispatch(Orientation::PortraitUpsideDown);
    // FaceUp says nothing about how the screen is turned, so the last real orientation stays.
    stage().orientationChanged.dispatch(Orientation::FaceUp);
    EXPECT_EQ(QV_Defaults.orientation, Orientation::PortraitUpsideDown);
    stage().setScreen({{720, 960}});

    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(QV_Defaults.standardizeSize(100), 106);
}

TEST(TextMetrics, FitOneLineOrAWrappedHeight) {
    ScreenDriver app;
    const std::string text = "tags that real posts use";
    const double width = get_text_width(text, 17, FONT);
    // A text that fills the width exactly still fits, so measuring at 17 and fitting to the result
    // leads back to 17.
    EXPECT_EQ(calculate_fontsize({.text = text, .width = width}), 17);
    EXPECT_EQ(calculate_fontsize({.text = text, .width = width, .height = get_text_height(text, 24, FONT, width)}), 24);
    // Nothing fits into a width of 1. The search then stops at size 1, or throws when safeCheck is
    // off.
    EXPECT_EQ(calculate_fontsize({.text = text, .width = 1}), 1);
    EXPECT_THROW(calculate_fontsize({.text = text, .width = 1, .safeCheck = false}), std::length_error);

    // Neither the alignment, nor a turn, nor the emboss changes the measure; a height alone crops nothing.
    EXPECT_EQ(get_text_width(text, 17, FONT, 5), width);
    for (const FontFit& fit : {FontFit{.text = text, .align = Align::Right, .width = width},
                               FontFit{.text = text, .rotateText = 90, .width = width},
                               FontFit{.text = text, .embossedText = true, .width = width}}) {
        EXPECT_EQ(calculate_fontsize(fit), 17);
    }
}

TEST(Spinner, StaysUpUntilItsLastUserIsDone) {
    ScreenDriver app;
    std::vector<bool> up;
    // The count runs 1, 2, 1, 0, 0, 1. If the surplus false took it to -1, the last true would
    // only reach 0 and the spinner would stay down.
    for (const bool on : {true, true, false, false, false, true}) {
        setActivityIndicator(on);
        up.push_back(native().isActivityIndicatorUp());
    }
    app.advance(300ms);
    app.savePicture("spinner");
    killActivityIndicator();

    EXPECT_THAT(up, ElementsAre(true, true, true, false, false, true));
    EXPECT_FALSE(native().isActivityIndicatorUp());
}

TEST(TouchHandler, PressesCancelsAndHandsDragsOnlyToTheScrollObjectNamed) {
    ScreenDriver app;
    auto& list = stage().sceneLayer().add<ScrollView>({640, 960});
    list.setPosition(320, 480);
    list.setScrollLength(2000);
    std::vector<std::string> heard;
    const auto listen = [&](Node& target, Handle<Node> scrollObject) {
        const auto note = [&heard](std::string_view what) {
            return [&heard, what](const TouchEvent& event) {
                heard.push_back(fmt::format("{} {}", what, event.phase == TouchPhase::Moved ? "moved" : "last"));
            };
        };
        touchHandlerV2(target, {.touchMove = note("move"),
                                .touchEnd = note("end"),
                                .touchCancel = note("cancel"),
                                .passSelectionOnScrollObject = std::move(scrollObject)});
    };
    auto& named = list.content().add<Rect>({400, 200}).setPosition(320, 300);
    auto& unnamed = list.content().add<Rect>({400, 200}).setPosition(320, 700);
    listen(named, list);
    listen(unnamed, {});

    // A tap hears its release as a move and as the end; a second tap far from the first is still no drag.
    app.tap(Point{200, 300});
    app.tap(Point{450, 300});
    // Exchanging takes the notes out, so the next check starts with an empty list.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("move last", "end last", "move last", "end last"));

    // Without a scroll object the touch stays with the target until it leaves it, and the list stays where it is.
    app.drag({320, 700}, {320, 500});
    EXPECT_EQ(std::exchange(heard, {}).back(), "cancel last");
    EXPECT_EQ(list.offset(), 0);

    app.drag({320, 300}, {320, 100});
    // The handover to the list cancels the target in the middle of a move, and no end follows, so
    // a drag is not taken for a tap.
    EXPECT_THAT(heard, testing::Contains("cancel moved"));
    EXPECT_NE(heard.back(), "end last");
    EXPECT_NEAR(list.offset(), 200, 20);
}

}  // namespace
}  // namespace tessavo
