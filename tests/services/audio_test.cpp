/*
 * Runs the audio service against fake speakers and a clock that the tests move by hand. Each
 * playing sound is a `Sounding` that enters itself in the speakers' list when made and leaves it
 * when destroyed, so the list shows what the service keeps alive. Loaded clips are counted in the
 * same way. The tests call `play` and `stop`, advance the time for fades and delayed starts, and
 * then read names, volumes and loop counts from the speakers.
 */
#include <list>

#include "framework/launch_options.h"
#include "platform/device/device.h"
#include "services/audio/QV_Audio.h"
#include "services/audio/animation_sounds.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what sounds now, oldest first.
struct Speakers : SoundOutput {
    // The service owns the voice through the pointer that `play` returns; the speakers' list only
    // points at it. Destroying the voice is what silences it, and `end` is not called then.
    struct Sounding : Voice {
        Sounding(Speakers& speakers, std::string name, int loops, double volume, Callback<> end)
            : speakers(speakers), name(std::move(name)), loops(loops), volume(volume), end(std::move(end)) {
            speakers.sounding.push_back(this);
        }
        ~Sounding() override { speakers.sounding.remove(this); }
        void setVolume(double level) override { volume = level; }

        Speakers& speakers;
        std::string name;
        int loops;
        double volume;
        Callback<> end;
    };
    struct Loaded : Clip {
        Loaded(Speakers& speakers, std::string name) : speakers(speakers), name(std::move(name)) { ++speakers.loaded; }
        ~Loaded() override { --speakers.loaded; }
        std::unique_ptr<Voice> play(int loops, double volume, Callback<> onEnd) override {
            return std::make_unique<Sounding>(speakers, name, loops, volume, std::move(onEnd));
        }

        Speakers& speakers;
        std::string name;
    };

    std::shared_ptr<Clip> load(const std::filesystem::path& file, Loading /*loading*/) override {
        // A null clip stands for a file that cannot be loaded, which is the case of LOST.
        return file.stem() == "missing" ? nullptr : std::make_shared<Loaded>(*this, file.stem());
    }
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const Sounding* voice : sounding) names.push_back(voice->name);
        return names;
    }

    std::list<Sounding*> sounding;
    int loaded = 0;
};

constexpr std::string_view kSounds = R"({"AUDIOMACROS": [
    {"key": "CALM", "value": {"file": "calm.ogg", "sfx": false, "channel": 1}},
    {"key": "WILD", "value": {"file": "wild.ogg", "sfx": false, "channel": 2, "volume": 0.8}},
    {"key": "BUTTON", "value": {"file": "button.wav", "channel": 6, "volume": 0.3}},
    {"key": "RAIN", "value": {"file": "rain.wav"}},
    {"key": "RARE", "value": {"file": "rare.wav", "lazy": true}},
    {"key": "LOST", "value": {"file": "missing.ogg", "sfx": false}}]})";

class Audio : public testing::Test {
protected:
    QV_Audio::Sound& sound(std::string_view key) { return *audio.find(key); }

    // The order of these members matters. The settings must be in place before the audio service
    // is built, and the service must be destroyed before the speakers, because voices and clips
    // write to them in their destructors.
    ScreenDriver app{{.settings = parseSettings(kSounds).value.value()}};
    Speakers speakers;
    QV_Audio audio{speakers};
};

TEST_F(Audio, MusicCrossFadesOverThePoolOfChannels) {
    std::vector<bool> ends;
    // The answer is a channel from the music pool, not the `channel` of the settings: WILD gets 1
    // although it names 2, and CALM gets 2 below.
    EXPECT_EQ(sound("WILD").play({}, [&](PlaybackEnd end) { ends.push_back(end.completed); }), 1);
    app.advance(1100ms);
    // A file that is missing must neither take a channel nor fade out the music that plays.
    EXPECT_EQ(sound("LOST").play(), -1);
    EXPECT_EQ(sound("CALM").play(), 2);
    app.advance(500ms);
    // Halfway through the fade, WILD has fallen from 0.8 to about 0.4, and CALM, which names no
    // volume, has risen to about 0.25 of its full 0.5.
    EXPECT_THAT(speakers.sounding.front()->volume, DoubleNear(0.4, 0.05));
    EXPECT_THAT(speakers.sounding.back()->volume, DoubleNear(0.25, 0.05));
    // Music that is still fading out cannot be started again.
    EXPECT_EQ(sound("WILD").play(), -1);

    app.advance(600ms);
    EXPECT_THAT(speakers.names(), ElementsAre("calm"));
    EXPECT_EQ(speakers.sounding.back()->loops, kLoopForever);
    EXPECT_FALSE(sound("WILD").isPlaying());
    // The end is reported once, and as not completed, because WILD was replaced.
    EXPECT_THAT(ends, ElementsAre(false));
    device().setMasterVolume(0.5);
    // The master volume scales the sound that is already playing: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(speakers.sounding.back()->volume, 0.25);

    EXPECT_EQ(sound("WILD").play(), 1);
    sound("WILD").stop();
    app.advance(1100ms);
    EXPECT_THAT(speakers.names(), IsEmpty());
    // Once the fades are over no timer may stay behind.
    EXPECT_FALSE(loop().nextDue());
}

TEST_F(Audio, AnEffectWithAChannelRestartsThereAfterAMoment) {
    EXPECT_EQ(sound("BUTTON").play(), 6);
    app.advance(10ms);
    EXPECT_EQ(speakers.sounding.front()->volume, 0.3);
    // The running voice is cut at once, but the new one starts a moment later, so the speakers are
    // silent in between.
    sound("BUTTON").play(2);
    EXPECT_THAT(speakers.names(), IsEmpty());
    app.advance(10ms);
    EXPECT_EQ(speakers.sounding.front()->loops, 2);

    sound("BUTTON").play();
    // A stop within that moment must also cancel the start that is still waiting.
    sound("BUTTON").stop();
    app.advance(10ms);
    EXPECT_THAT(speakers.names(), IsEmpty());
}

TEST_F(Audio, OtherEffectsTakeTheChannelsThatAreNeitherReservedNorBusy) {
    EXPECT_EQ(sound("RAIN").play(kLoopForever), 7);
    // No channel is answered for an effect that plays once, yet it sounds. `stop` then ends only
    // the endless one and leaves this voice, with 0 loops, to run out.
    EXPECT_EQ(sound("RAIN").play(), std::nullopt);
    sound("RAIN").stop();
    ASSERT_EQ(speakers.sounding.size(), 1U);
    EXPECT_EQ(speakers.sounding.front()->loops, 0);

    // Fills all channels, so that even a looping effect, which would otherwise get a channel
    // number, is answered with none.
    for (int i = 0; i < Mixer::kChannelCount; ++i) sound("RAIN").play();
    EXPECT_EQ(sound("RAIN").play(1), std::nullopt);
    sound("BUTTON").play();
    // BUTTON's start is still waiting here, and must not sound after the cleaning.
    audio.clean();
    app.advance(1s);
    EXPECT_THAT(speakers.names(), IsEmpty());
    EXPECT_EQ(speakers.loaded, 0);
}

TEST_F(Audio, ALazyEffectIsInMemoryOnlyWhileItPlays) {
    const int before = speakers.loaded;
    sound("RARE").play(kLoopForever);
    EXPECT_EQ(speakers.loaded, before + 1);
    // A lazy effect plays once, even when an endless loop is asked for.
    EXPECT_EQ(speakers.sounding.front()->loops, 0);
    speakers.sounding.front()->end();
    EXPECT_EQ(speakers.loaded, before);
}

TEST_F(Audio, TheSwitchesOfTheSaveRecordSilenceEachKind) {
    QVG.saveFile.set("SFX__NUM", 0);
    QVG.saveFile.set("BGM__NUM", 0);
    EXPECT_EQ(sound("BUTTON").play(), std::nullopt);
    // Silenced music answers -1, while a silenced effect answers with no value.
    EXPECT_EQ(sound("CALM").play(), -1);
    audio.loadPlaySFX("rare.wav");
    app.advance(1s);
    EXPECT_THAT(speakers.names(), IsEmpty());
}

TEST_F(Audio, AnAnimationsSoundCuePlaysWhatTheLookupPicks) {
    setup.eventSoundLookup = {{"step", [] { return "RAIN"; }}, {"jump", [] { return "UNKNOWN"; }}};
    EXPECT_EQ(spineSFXHandler({"Sound", "event", "step"}), "Sound");  // The app has no sound yet.
    QVG.audio = &audio;
    // Only `Sound` with an `event` may play. Had this cue or the `Dust` one played too, `rain`
    // would be listed more than once at the end.
    EXPECT_EQ(spineSFXHandler({"Sound", "complete", "step"}), std::nullopt);
    EXPECT_EQ(spineSFXHandler({"Dust", "event", "step"}), "Dust");
    for (const auto* cue : {"jump", "other", "step"}) EXPECT_EQ(spineSFXHandler({"Sound", "event", cue}), "Sound");
    EXPECT_THAT(speakers.names(), ElementsAre("rain"));
}

}  // namespace
}  // namespace tessavo
