#pragma once

#include <array>
#include <optional>

#include "base/lifetime.h"
#include "platform/audio/sound_output.h"
#include "platform/loop/clock.h"

namespace tessavo {

struct PlaybackEnd {
    int channel = 0;
    bool completed = false;  // False when it was stopped or faded out.
};

// Numbered channels that each play one sound at a time, at the channel's volume under the device's master volume.
// Channels count from 1; a number that is no channel's is never playing and takes no sound.
class Mixer {
public:
    static constexpr int kChannelCount = 32;

    struct Playback {
        std::optional<int> channel;  // Left out, the first that is neither playing nor reserved.
        int loops = 0;
        Millis fadeIn = 0ms;
        Callback<PlaybackEnd> onEnd;
    };

    Mixer();

    // Answers the channel; nothing when there is no clip or no such channel is free. The clip is kept while it plays.
    std::optional<int> play(std::shared_ptr<Clip> clip, Playback playback);
    void stop(int channel) { finish(channel, false); }
    // The channel counts as playing until the fade has stopped it.
    void fadeOut(int channel, Millis time);
    // Nobody hears of these ends.
    void silence();
    [[nodiscard]] bool isPlaying(int channel) const;

    void setVolume(int channel, double volume);
    // Keeps the channel for sounds that name it.
    void reserve(int channel);

private:
    struct Playing {
        std::shared_ptr<Clip> clip;
        std::unique_ptr<Voice> voice;
        Callback<PlaybackEnd> onEnd;
        double fade = 1;
        Lifetime fading;
        OwnedLifetime lifetime;
    };
    struct Channel {
        double volume = 1;
        bool reserved = false;
        std::shared_ptr<Playing> playing;
    };

    static bool exists(int channel) { return channel >= 1 && channel <= kChannelCount; }
    Channel& at(int channel) { return channels_[channel - 1]; }
    [[nodiscard]] int firstFreeChannel() const;
    void fadeTo(int channel, double level, Millis time, Callback<> onComplete = {});
    void applyVolume(int channel);
    void finish(int channel, bool completed);

    std::array<Channel, kChannelCount> channels_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
