#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/settings.h"
#include "platform/audio/mixer.h"

namespace tessavo {

// The sounds of the setting `AUDIOMACROS` by name. Effects play on a channel of their own or on any free one; all music
// shares the music channels, and one piece fades into the next. The save record's switches are read at every play.
class QV_Audio {
public:
    // What music answers when it does not play.
    static constexpr int kNoChannel = -1;

    class Sound {
    public:
        Sound(QV_Audio& manager, SoundDefinition definition);

        // Without `loops`, an effect plays once and music for ever. Only music calls back. Answers the channel; an
        // effect that cannot be stopped later has none.
        std::optional<int> play(std::optional<int> loops = {}, Callback<PlaybackEnd> callback = {});
        // Music fades out.
        void stop();
        // Always false for an effect.
        [[nodiscard]] bool isPlaying() const;

    private:
        std::optional<int> playEffect(int loops);
        int playMusic(int loops, Callback<PlaybackEnd> callback);

        QV_Audio& manager_;
        SoundDefinition definition_;
        std::shared_ptr<Clip> audio_;
        std::optional<int> channel_;  // Of its last play.

        friend class QV_Audio;
    };

    explicit QV_Audio(SoundOutput& output);

    // Null for a name that the setting lacks.
    [[nodiscard]] Sound* find(std::string_view key);

    // Loads an effect from the resources, plays it once and frees it.
    void loadPlaySFX(const std::string& path);
    void stopChannel(int channel);
    void stopAllBGM();
    // Stops and frees every sound; after this they play nothing.
    void clean();

private:
    std::shared_ptr<Clip> load(const std::string& path, SoundOutput::Loading loading);

    SoundOutput& output_;
    Mixer mixer_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::vector<int> musicChannels_;
    std::map<int, Lifetime> delayedPlays_;
    OwnedLifetime lifetime_;
};

// Plays the sound of that name, if the app has sound and such a one.
void playSound(std::string_view key);

}  // namespace tessavo
