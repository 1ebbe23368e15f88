/*
 * Plays a whole, a streamed and an unreadable sound through the system output and checks that each
 * play reports its end.
 */
#include "platform/audio/mixer.h"
#include "platform/device/files.h"
#include "platform/media/system_sound.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using namespace std::string_literals;
using Loading = SoundOutput::Loading;

// A twentieth of a second of silence: 400 samples of 16 bits on one channel.
std::string silentWave() {
    // The s suffix keeps the zero bytes in the header; a plain literal would be cut at the first
    // one.
    return "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x20\x03\0\0"s +
           std::string(800, '\0');
}

TEST(Sound, EveryPlayComesToAnEndWithOrWithoutADevice) {
    ScreenDriver app;
    const auto output = makeSystemSoundOutput();
    Mixer mixer;
    const std::filesystem::path file = app.folder() / "sound.wav";
    EXPECT_FALSE(output->load(file, Loading::Whole));

    const std::pair<std::string, Loading> cases[] = {
        {silentWave(), Loading::Whole}, {silentWave(), Loading::Stream}, {"not a sound", Loading::Whole}};
    for (const auto& [content, loading] : cases) {
        ASSERT_TRUE(writeFile(file, content));
        int ends = 0;
        EXPECT_EQ(mixer.play(output->load(file, loading), {.loops = 1, .onEnd = [&] { ++ends; }}), 1);
        // The end must not be reported from inside play(), even for content that is no sound.
        EXPECT_EQ(ends, 0);
        // Waiting here also keeps ends alive until the callback, which holds it by reference, has
        // run.
        pumpEventsUntil([&] {
            app.advance(0ms);
            return ends > 0;
        });
        EXPECT_FALSE(mixer.isPlaying(1));
    }
}

}  // namespace
}  // namespace tessavo
