#include "services/audio/QV_Audio.h"

#include <set>

#include "framework/QV_Globals.h"
#include "framework/QV_Utils/timers.h"
#include "framework/setup.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr double kMusicVolume = 0.5;
constexpr Millis kMusicFade = 1000ms;
constexpr Millis kRestartDelay = 10ms;
constexpr int kSpareReservedChannels = 2;

bool isSwitchedOn(std::string_view saveKey) {
    return QVG.saveFile[saveKey].number() == 1;
}

}  // namespace

QV_Audio::Sound::Sound(QV_Audio& manager, SoundDefinition definition)
    : manager_(manager), definition_(std::move(definition)) {
    if (!definition_.sfx) {
        audio_ = manager_.load(definition_.file, SoundOutput::Loading::Stream);
    } else if (!definition_.lazy) {
        audio_ = manager_.load(definition_.file, SoundOutput::Loading::Whole);
    }
}

std::optional<int> QV_Audio::Sound::play(std::optional<int> loops, Callback<PlaybackEnd> callback) {
    const std::optional<int> channel =
        definition_.sfx ? playEffect(loops.value_or(0)) : playMusic(loops.value_or(kLoopForever), std::move(callback));
    // After a play that came to nothing, an earlier one that still loops must remain stoppable.
    if (channel.value_or(kNoChannel) != kNoChannel) channel_ = channel;
    return channel;
}

std::optional<int> QV_Audio::Sound::playEffect(int loops) {
    if (!isSwitchedOn("SFX__NUM")) return std::nullopt;
    if (definition_.lazy) {
        manager_.loadPlaySFX(definition_.file);
        return std::nullopt;
    }
    const auto start = [this, loops] {
        return manager_.mixer_.play(audio_, {.channel = definition_.channel, .loops = loops});
    };
    if (const auto own = definition_.channel) {
        manager_.stopChannel(*own);
        manager_.delayedPlays_[*own] = loop().after(manager_.lifetime_, kRestartDelay, start);
        return own;
    }
    const auto channel = start();
    return loops != 0 ? channel : std::nullopt;
}

int QV_Audio::Sound::playMusic(int loops, Callback<PlaybackEnd> callback) {
    if (!isSwitchedOn("BGM__NUM") || !audio_) return kNoChannel;
    Mixer& mixer = manager_.mixer_;
    std::optional<int> playing;
    std::optional<int> free;
    for (const int channel : manager_.musicChannels_) (mixer.isPlaying(channel) ? playing : free) = channel;
    if (!free) return kNoChannel;

    // Fading them all leaves nothing behind where a third channel lets two cross-fades overlap.
    manager_.stopAllBGM();
    const int channel = playing ? *free : manager_.musicChannels_.front();
    mixer.setVolume(channel, definition_.volume.value_or(kMusicVolume));
    return mixer.play(audio_, {channel, loops, kMusicFade, std::move(callback)}).value_or(kNoChannel);
}

void QV_Audio::Sound::stop() {
    if (!channel_) return;
    if (definition_.sfx) return manager_.stopChannel(*channel_);
    manager_.mixer_.fadeOut(*channel_, kMusicFade);
}

bool QV_Audio::Sound::isPlaying() const {
    return !definition_.sfx && channel_ && manager_.mixer_.isPlaying(*channel_);
}

QV_Audio::QV_Audio(SoundOutput& output) : output_(output) {
    if (!setup.AUDIOMACROS) logLine("WARNING: AUDIOMACROS is missing from the settings");
    std::set<int> named;
    for (const auto& [key, definition] : setup.AUDIOMACROS.value_or(std::vector<SoundMacro>())) {
        sounds_.erase(key);
        sounds_.try_emplace(key, *this, definition);
        if (!definition.channel) continue;
        named.insert(*definition.channel);
        mixer_.reserve(*definition.channel);
        if (!definition.sfx) musicChannels_.push_back(*definition.channel);
        if (definition.volume) mixer_.setVolume(*definition.channel, *definition.volume);
    }
    for (int channel = 1; channel <= std::ssize(named) + kSpareReservedChannels; ++channel) mixer_.reserve(channel);
}

QV_Audio::Sound* QV_Audio::find(std::string_view key) {
    const auto found = sounds_.find(key);
    return found == sounds_.end() ? nullptr : &found->second;
}

std::shared_ptr<Clip> QV_Audio::load(const std::string& path, SoundOutput::Loading loading) {
    auto clip = output_.load(device().pathOf(Folder::Resources, path), loading);
    if (!clip) logLine("WARNING: Sound not found: " + path);
    return clip;
}

void QV_Audio::loadPlaySFX(const std::string& path) {
    if (isSwitchedOn("SFX__NUM")) mixer_.play(load(path, SoundOutput::Loading::Whole), {});
}

void QV_Audio::stopChannel(int channel) {
    delayedPlays_[channel].end();
    mixer_.stop(channel);
}

void QV_Audio::stopAllBGM() {
    for (const int channel : musicChannels_) mixer_.fadeOut(channel, kMusicFade);
}

void QV_Audio::clean() {
    cancelTimers(delayedPlays_);
    mixer_.silence();
    for (auto& [key, sound] : sounds_) sound.audio_.reset();
}

void playSound(std::string_view key) {
    if (QV_Audio::Sound* sound = QVG.audio ? QVG.audio->find(key) : nullptr) sound->play();
}

}  // namespace tessavo
