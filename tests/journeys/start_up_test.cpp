/*
 * Covers what a start, a resume and a reload do to the saved record, the scene and the sound. The
 * fixture's tests begin with a running app; the StartUp tests pass a save file, settings or a dead
 * network to a driver of their own, as these must be there first.
 */
#include "platform/device/files.h"
#include "platform/display/scenes.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

TEST_F(Journey, OpensAreCountedAndTheRecordSurvivesARestart) {
    EXPECT_EQ(scenes().currentName(), "scene_main");
    EXPECT_EQ(QVG.saveFile["firstTimeUser"].number(), 1);
    const auto user = QVG.saveFile["user_id"].textual();
    QVG.saveFile.set("unknown to this version", "kept");

    app.suspend();
    app.advance(1h);
    app.resume();
    app.restart();

    // The first start, the resume and the restart count one each; the suspend counts nothing.
    EXPECT_EQ(QVG.saveFile["times_opened"].number(), 3);
    // Neither the hour that has passed nor the restart moves the date of the first start.
    EXPECT_EQ(QVG.saveFile["create_date"].integer(), AppDriver::kStartTime);
    EXPECT_EQ(QVG.saveFile["user_id"].textual(), user);
    EXPECT_EQ(QVG.saveFile["unknown to this version"].text(), "kept");
}

TEST_F(Journey, AReloadPutsTheFileBackOverTheRecord) {
    QVG.saveFile.set("tip", 2);
    // Suspending writes the 2 to the file. The 4 set afterwards exists only in memory, so the
    // reload discards it.
    app.suspend();
    QVG.saveFile.set("tip", 4);
    const Handle<Group> before = *scenes().currentScene();

    QVG.QV_Event_reload.dispatch();
    app.settle();

    EXPECT_EQ(QVG.saveFile["tip"].number(), 2);
    // The scene was built anew, although its name is the same.
    EXPECT_FALSE(before);
    EXPECT_EQ(scenes().currentName(), "scene_main");
}

TEST_F(Journey, TheBounceSceneComesBackAfterAMomentOfBlack) {
    scenes().gotoScene("QV_Splash_Screen");
    // The splash scene learns from its parameters where to go on to. That happens 250 ms after
    // this call, the fade of 50 ms included, and the two steps below pin it to the millisecond.
    scenes().gotoScene("scene_splash", {.params = {{"scene", "scene_main"}}, .fade = 50ms});
    app.advance(249ms);
    EXPECT_EQ(scenes().currentName(), "scene_splash");
    app.advance(1ms);
    EXPECT_EQ(scenes().currentName(), "scene_main");
}

TEST(StartUp, AStoredVolumeHoldsAndAnAppleBuildMixesItsSound) {
    const AppDriver app({.saveFile = R"({"volume": 40})",
                         .adjustSettings = [](Settings& settings) { settings.DEVICE_STORE = Store::Apple; }});
    // The record holds the volume in percent, the device as a fraction: 40 becomes 0.4.
    EXPECT_EQ(device().masterVolume(), 0.4);
    EXPECT_EQ(device().audioMixMode(), AudioMixMode::Ambient);
}

TEST(StartUp, OfflineTheAppStillOpensAndSaysSo) {
    // The save file breaks off in the middle, so the app has to begin with a fresh record as well
    // as without a network.
    AppDriver app({.saveFile = "{\"cut short", .beforeStart = [](AppDriver& app) { app.wire().fail(""); }});
    EXPECT_EQ(scenes().currentName(), "scene_main");
    EXPECT_TRUE(app.shows("Network error, please try again."));
    EXPECT_EQ(QVG.saveFile["firstTimeUser"].number(), 1);
    app.back();
    EXPECT_FALSE(native().isAlertUp());
}

}  // namespace
}  // namespace tessavo
