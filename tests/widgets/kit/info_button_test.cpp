/*
 * Opens info buttons and the videos behind them, and checks where the buttons move, what they
 * report and what they leave on the overlay layer. A scripted player takes the place of the
 * platform's: it plays nothing, and a test sends a phase by hand whenever it wants one. The
 * fixture installs that player before any video is opened; a test then opens a panel, starts the
 * video from it and works with the player it gets back.
 */
#include "support/screen_driver.h"
#include "widgets/kit/QV_FancyInfoButton.h"
#include "widgets/popups/video_overlay.h"

namespace tessavo {
namespace {

using Phase = VideoEvent::Phase;

class ScriptedVideo : public VideoView {
public:
    explicit ScriptedVideo(Options options) : VideoView(std::move(options)) {}

    void load(const std::string& /*url*/) override {}
    void play() override {}
    void pause() override {}
    // The message goes along with every phase, though only a failure is expected to show it.
    void report(Phase phase) { options_.onEvent({phase, "No such film"}); }

private:
    void draw(const Canvas& /*canvas*/) const override {}
};

class InfoButton : public testing::Test {
protected:
    InfoButton() {
        native().outside.makeVideoView = [](auto options) { return std::make_unique<ScriptedVideo>(options); };
    }

    QV_FancyInfoButton& addAt(double y, const std::string& title = "How it works") {
        auto& info = stage().sceneLayer().add<QV_FancyInfoButton>({.text = title,
                                                                   .width = 500,
                                                                   .height = 70,
                                                                   .buttonColor = setup.PRO_COLOR,
                                                                   .linkVideo = "https://films.example/help.mp4",
                                                                   .onToggleClose = [this] { ++closings; }});
        info.setPosition(320, y);
        // The button is told the same y that it is placed at; this is the height the tests expect
        // it to return to when it closes.
        info.notifyOfY(y);
        return info;
    }

    ScriptedVideo& watch() {
        app.tapAt(ScreenDriver::centerOf(*app.findText("Watch Video Here")));
        // The spinner has to be up exactly once as soon as the video is asked for, before the
        // player has reported anything.
        EXPECT_EQ(QVG.spinnerCount, 1);
        return *app.find<ScriptedVideo>();
    }

    ScreenDriver app;
    int closings = 0;
};

TEST_F(InfoButton, RisesAsFarAsItsPanelNeedsAndComesBack) {
    for (const double y : {100.0, 700.0, 940.0}) {
        auto& info = addAt(y);
        app.tap("How it works");
        // The panel's 500, half of the button's 70 and a margin of 10 have to fit above 960, which
        // leaves 415 as the lowest place. So 100 stays where it is, while 700 and 940 both rise to
        // 415.
        EXPECT_EQ(info.y(), std::min(y, 960.0 - 10 - 500 - 35));
        if (y == 700) app.savePicture("info_open");
        // This point is 200 below the button's centre, on the open panel, and a tap there closes
        // it.
        app.tap(info.toScreen({0, 200}));
        EXPECT_FALSE(info.isOpen());
        EXPECT_EQ(info.y(), y);
        if (y == 700) app.savePicture("info_closed");
        info.clean();
    }
    EXPECT_EQ(closings, 3);
}

TEST_F(InfoButton, ClosingOrCleaningOneLeavesAnotherMoving) {
    auto& upper = addAt(50, "upper");
    auto& lower = addAt(900, "lower");
    app.tap("upper");
    app.tapAt(lower.position());
    // The upper button is asked to close and is cleaned before that has finished. It therefore
    // never reports a closing, and the lower one still has to reach 415.
    app.tapAt(upper.position());
    upper.clean();
    app.settle();
    EXPECT_EQ(lower.y(), 415);
    EXPECT_EQ(closings, 0);
}

TEST_F(InfoButton, NoEndOfAVideoLeavesTheSpinnerOrTheCover) {
    auto& info = addAt(100);
    app.tap("How it works");
    // The endings share one open panel and run in this order: an end without a ready before it, a
    // tap on the playing video, a failure the user confirms, and the cleaning of the button
    // itself. The last destroys the button, so nothing can follow it.
    const std::vector<std::function<void(ScriptedVideo&)>> endings{
        [](auto& video) { video.report(Phase::Ended); },
        [&](auto& video) {
            video.report(Phase::Ready);
            app.settle();
            EXPECT_NEAR(video.screenBounds().height(), 960, 1e-6);
            app.tap(Point{320, 300});
        },
        [&](auto& video) {
            video.report(Phase::Failed);
            EXPECT_TRUE(app.shows("No such film"));
            app.tap("OK");
        },
        [&](auto&) {
            EXPECT_TRUE(info.isOpen());
            info.clean();
        },
    };
    for (const auto& end : endings) {
        end(watch());
        app.settle();
        EXPECT_FALSE(native().isActivityIndicatorUp());
        EXPECT_EQ(stage().overlayLayer().numChildren(), 0U);
    }
}

TEST_F(InfoButton, WithoutAPlayerTheUserIsTold) {
    // An empty maker stands for a platform that has no player. The overlay must then close by
    // itself, show the error and give back the spinner it took.
    native().outside.makeVideoView = {};
    openOnTop<VideoOverlay>({"https://films.example/help.mp4"});
    app.settle();
    EXPECT_TRUE(app.shows("Error!"));
    EXPECT_EQ(QVG.spinnerCount, 0);
    EXPECT_FALSE(app.find<VideoOverlay>());
}

}  // namespace
}  // namespace tessavo
