/*
 * Checks how remote pictures are fetched, kept as files and reused, with replies that the tests
 * set on the driver's wire. One helper starts a request and records its events twice, whole and as
 * single words, so that a test can compare their order; another backdates the file to put it on
 * either side of the one-day limit. The last test turns to the round picture widget and when it
 * lets its circle be seen.
 */
#include "widgets/behaviours/remote_picture.h"

#include "framework/QV_Utils/remote_image.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

const std::string kUrl = "https://pictures.example/sea.png";

class RemoteImages : public testing::Test {
protected:
    // The body runs after the members are initialised, so picture has already been read from the
    // resources when it becomes the reply.
    RemoteImages() { app.wire().replace(kUrl, 200, picture); }

    Lifetime load(bool force = false, const std::string& url = kUrl) {
        // Only heard starts afresh with each load. The full events pile up until a test clears
        // them.
        heard.clear();
        const auto listener = [this](const RemoteImageEvent& event) {
            events.push_back(event);
            // An event without a status came from the file on disk. With a status, a target marks
            // success and its absence a failure, so a 404 is heard as failed.
            heard.emplace_back(!event.status ? "cached" : event.target ? "loaded" : "failed");
        };
        // The result may be ignored: tests that drop the Lifetime still hear how the download
        // ended.
        return new_remote_image(
            target, {.request = {.url = url}, .fileName = "sea.png", .force_update = force, .listener = listener});
    }

    // The age is counted back from the driver's epochSeconds and converted to the clock that file
    // times use. The file must exist, since this form of last_write_time throws otherwise.
    void setAge(std::chrono::seconds age) const {
        const std::chrono::sys_seconds now{std::chrono::seconds(app.epochSeconds())};
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(now - age));
    }

    ScreenDriver app;
    const std::string picture = *readFile(device().pathOf(Folder::Resources, "icon.png"));
    const std::filesystem::path file = device().pathOf(Folder::Documents, "sea.png");
    Group& layer = stage().sceneLayer();
    Shape& target = layer.add<Circle>({40});
    std::vector<std::string> heard;
    std::vector<RemoteImageEvent> events;
};

TEST_F(RemoteImages, AreDownloadedWhenMissingStaleOrForced) {
    load();
    // Until the download ends the target shows the placeholder.
    EXPECT_EQ(target.image()->file, "QV_Modules/images/emptyImage.png");
    app.settle();
    EXPECT_EQ(target.image()->file, "sea.png");
    EXPECT_THAT(heard, ElementsAre("loaded"));

    EXPECT_EQ(events.back().status, 200);
    EXPECT_EQ(events.back().bytesTransferred, picture.size());

    // One second short of a day the file still counts as fresh: the listener hears only the cached
    // event, and no request stays alive.
    setAge(24h - 1s);
    events.clear();
    EXPECT_FALSE(load().alive());
    EXPECT_THAT(heard, ElementsAre("cached"));
    const RemoteImageEvent& cached = events.back();
    EXPECT_EQ(cached.name, "networkRequest");
    EXPECT_EQ(cached.phase, "ended");
    EXPECT_FALSE(cached.isError);
    EXPECT_EQ(cached.bytesEstimated, 6414U);
    EXPECT_EQ(cached.bytesTransferred, 6414U);
    ASSERT_TRUE(cached.response);
    EXPECT_EQ(cached.response->filename, "sea.png");
    EXPECT_EQ(cached.response->fullPath, file.string());
    // A cached event carries a response but no target, unlike one for a finished download.
    EXPECT_FALSE(cached.target);
    for (const bool force : {true, false}) {
        // The forced pass has just written the file anew, so it must be made a day old again. At
        // exactly 24h it is stale: the old picture is reported first and the new one after it.
        if (!force) setAge(24h);
        load(force);
        app.settle();
        EXPECT_THAT(heard, ElementsAre("cached", "loaded"));
    }
}

TEST_F(RemoteImages, AFailureNeitherMakesNorReplacesTheFile) {
    app.wire().replace("gone", 404, "not here");
    for (const std::string url : {"https://pictures.example/gone", "file:///etc/hostname"}) {
        // The first half of each round runs with no file, so only the failure is heard and the
        // placeholder stays.
        std::filesystem::remove(file);
        events.clear();
        load(true, url);
        app.settle();
        EXPECT_THAT(heard, ElementsAre("failed"));
        EXPECT_FALSE(fileExists(file));
        EXPECT_EQ(target.image()->file, "QV_Modules/images/emptyImage.png");
        EXPECT_FALSE(events.back().response);
        // A 404 is still an answer, so it has its status and no error flag. The file address gets
        // no answer at all, which gives an error and status 0.
        EXPECT_EQ(events.back().isError, !url.ends_with("gone"));
        EXPECT_EQ(events.back().status, url.ends_with("gone") ? 404 : 0);

        // With a file in place the cached picture is reported before the failure, and the bytes on
        // disk must stay as they were.
        ASSERT_TRUE(writeFile(file, picture));
        load(true, url);
        app.settle();
        EXPECT_THAT(heard, ElementsAre("cached", "failed"));
        EXPECT_EQ(readFile(file), picture);
    }
}

TEST_F(RemoteImages, ADownloadEndsWithItsTargetAndStaysInItsFolder) {
    load();
    // The target goes while the request is under way, and the listener must then hear nothing, not
    // even a failure.
    target.clean();
    app.settle();
    EXPECT_TRUE(heard.empty());

    RemoteImageEvent last;
    const auto listener = [&](const RemoteImageEvent& event) { last = event; };
    // The name climbs two folders up, yet the file has to land in the same folder as sea.png. The
    // shape made for it is centred on {10, 20}, so its 256 units run from -118 to 138 across.
    loadRemoteImage(layer, {.request = {.url = kUrl}, .fileName = "../../up.png", .listener = listener}, {10, 20});
    app.settle();
    ASSERT_TRUE(last.target);
    EXPECT_EQ(last.target->bounds(), Box::around({10, 20}, {256, 256}));
    ASSERT_TRUE(last.response);
    EXPECT_EQ(std::filesystem::path(last.response->fullPath).parent_path(), file.parent_path());
}

TEST_F(RemoteImages, ARoundPictureAppearsOnceThereIsSomethingToShow) {
    app.wire().fail("broken");
    auto& loaded = layer.add<RemotePicture>({.url = kUrl, .fileName = "a.png", .ring = kBlack});
    auto& failed = layer.add<RemotePicture>({.url = "https://pictures.example/broken", .fileName = "b.png"});
    auto& without = layer.add<RemotePicture>({.ring = kWhite});
    // Before its download ends the circle is hidden. Success and failure both bring it to full
    // alpha, while a widget without an address never shows one.
    EXPECT_FALSE(loaded.circle().isShown());
    app.settle();
    EXPECT_EQ(loaded.circle().alpha(), 1);
    EXPECT_EQ(failed.circle().alpha(), 1);
    EXPECT_FALSE(without.circle().isShown());
    loaded.setPosition(160, 200);
    failed.setPosition(320, 200);
    without.setPosition(480, 200);
    app.savePicture("remote_pictures");
}

}  // namespace
}  // namespace tessavo
