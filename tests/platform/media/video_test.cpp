/*
 * Plays a one-frame film from a local web server in the system's video view and checks the phases
 * it reports and the picture it shows. The fixture serves the film from a second thread, while the
 * view's events are pumped on the test's own thread.
 */
#include <QImage>
#include <thread>

#include <httplib.h>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/media/system_video.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using Phase = VideoEvent::Phase;
using testing::ElementsAre;

class Video : public testing::Test {
protected:
    Video() {
        // To the player, a picture is a film of one frame.
        QImage frame(64, 32, QImage::Format_RGB32);
        frame.fill(Qt::red);
        frame.save(QString::fromStdString(file));
        // The bytes are captured by value, so the film stays the same when a test overwrites the
        // file with a screenshot.
        server.Get("/film", [film = *readFile(file)](const httplib::Request&, httplib::Response& response) {
            response.set_content(film, "application/octet-stream");
        });
        server.set_keep_alive_max_count(1);
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        // The port is bound before the thread starts, and this request returns only once the
        // thread answers, so stop cannot come before listening has begun.
        httplib::Client(address).Get("/film");
    }

    ~Video() override {
        server.stop();
        serving.join();
    }

    VideoView& playToItsEnd(const std::string& url) {
        events.clear();
        const auto onEvent = [this](const VideoEvent& event) { events.push_back(event.phase); };
        auto& view = stage().overlayLayer().adopt(makeSystemVideoView({{200, 200}, onEvent}));
        view.setPosition(100, 100);
        view.load(url);
        view.play();
        // Ready is only a step on the way: the wait ends when the last phase is another one, Ended
        // or Failed.
        pumpEventsUntil([this] {
            app.advance(0ms);
            return !events.empty() && events.back() != Phase::Ready;
        });
        return view;
    }

    ScreenDriver app;
    const std::string file = device().pathOf(Folder::Documents, "frame.png");
    httplib::Server server;
    std::string address;
    std::thread serving;
    std::vector<Phase> events;
};

TEST_F(Video, PlaysInItsOwnProportions) {
    auto& view = playToItsEnd(address + "/film");
    EXPECT_THAT(events, ElementsAre(Phase::Ready, Phase::Ended));

    ASSERT_TRUE(stage().savePicture(view, file));
    const QImage shown(QString::fromStdString(file));
    // A 64 by 32 film in a 200 by 200 view fills 200 by 100, rows 50 to 150. Row 100 is film, row
    // 20 the black band above it.
    EXPECT_GT(shown.pixelColor(100, 100).red(), 240);
    EXPECT_EQ(shown.pixelColor(100, 20), QColor(Qt::black));
    view.clean();
}

TEST_F(Video, FailsOnceForWhatIsMissingOrNotOnTheWeb) {
    // The second and third addresses name a picture that exists on disk, so it is the kind of
    // address that fails, not the content.
    for (const std::string& url : {address + "/gone", "file://" + file, file}) {
        playToItsEnd(url).clean();
        EXPECT_THAT(events, ElementsAre(Phase::Failed)) << url;
    }
}

}  // namespace
}  // namespace tessavo
