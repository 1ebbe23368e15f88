/*
 * Steps time by hand to check that the launch overlay stays open until four seconds, then frees
 * its nodes and leaves no timer pending.
 */
#include "support/screen_driver.h"
#include "widgets/popups/overlay_launch_animation.h"

namespace tessavo {
namespace {

TEST(LaunchAnimation, ThrowsIconsForFourSecondsAndLeavesNothingBehind) {
    ScreenDriver app;
    const std::size_t nodesAtStart = Node::count();
    Handle<overlay_launch_animation> intro;
    intro = openOnTop<overlay_launch_animation>({.onClose = [&] { intro.clean(); }});
    intro->setPosition(QV_Defaults.screenCenter());
    intro->show();

    app.advance(2s);
    app.savePicture("launch");
    const auto pictures = app.findAll<Image>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const Image* icon) { return icon->y() < -200; }));
    // The overlay is still open at 2 s + 1990 ms = 3.99 s; the last 10 ms must close it.
    app.advance(1990ms);
    EXPECT_TRUE(intro);
    app.advance(10ms);
    EXPECT_EQ(Node::count(), nodesAtStart);
    app.settle();
    EXPECT_FALSE(loop().nextDue());
}

}  // namespace
}  // namespace tessavo
