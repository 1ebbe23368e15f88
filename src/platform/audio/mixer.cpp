/*
 * Plays clips on numbered channels and keeps each voice's loudness at the product of its fade, its
 * channel's volume and the master volume. play() fills a channel, and finish() empties it, whether
 * the clip ran out, stop() was called or a fade-out completed. The three factors are stored apart,
 * so when one changes, applyVolume() can work out the product again.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/loop/tween.h"

namespace tessavo {

Mixer::Mixer() {
    device().audioChanged.listen(lifetime_, [this] {
        for (int channel = 1; channel <= kChannelCount; ++channel) applyVolume(channel);
    });
}

std::optional<int> Mixer::play(std::shared_ptr<Clip> clip, Playback playback) {
    // With every channel taken, firstFreeChannel() gives 33, which exists() turns down below. A
    // reserved channel can still be used by naming it.
    const int channel = playback.channel.value_or(firstFreeChannel());
    if (!clip || !exists(channel) || isPlaying(channel)) return std::nullopt;

    const bool fadesIn = playback.fadeIn > 0ms;
    Playing& playing = *(at(channel).playing = std::make_shared<Playing>());
    playing.clip = std::move(clip);
    playing.onEnd = std::move(playback.onEnd);
    playing.fade = fadesIn ? 0 : 1;
    // At a channel volume of 0.5 and a master volume of 0.8 this starts at 0.4, or at 0 when
    // fading in.
    playing.voice = playing.clip->play(playback.loops, playing.fade * at(channel).volume * device().masterVolume(),
                                       playing.lifetime.guard([this, channel] { finish(channel, true); }));
    if (fadesIn) fadeTo(channel, 1, playback.fadeIn);
    return channel;
}

void Mixer::fadeOut(int channel, Millis time) {
    if (isPlaying(channel)) fadeTo(channel, 0, time, [this, channel] { stop(channel); });
}

void Mixer::silence() {
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        // finish() calls onEnd for a stopped sound too, so it is emptied before the stop.
        if (isPlaying(channel)) at(channel).playing->onEnd = {};
        stop(channel);
    }
}

bool Mixer::isPlaying(int channel) const {
    return exists(channel) && channels_[channel - 1].playing;
}

void Mixer::setVolume(int channel, double volume) {
    if (!exists(channel)) return;
    at(channel).volume = std::clamp(volume, 0.0, 1.0);
    applyVolume(channel);
}

void Mixer::reserve(int channel) {
    if (exists(channel)) at(channel).reserved = true;
}

// Beyond the last channel when none is free.
int Mixer::firstFreeChannel() const {
    const auto isFree = [](const Channel& channel) { return !channel.reserved && !channel.playing; };
    return static_cast<int>(std::ranges::find_if(channels_, isFree) - channels_.begin()) + 1;
}

void Mixer::fadeTo(int channel, double level, Millis time, Callback<> onComplete) {
    // The channel has to be playing, which both callers make sure of.
    Playing& playing = *at(channel).playing;
    const auto step = [this, channel, &playing, from = playing.fade, level](double progress) {
        playing.fade = std::lerp(from, level, progress);
        applyVolume(channel);
    };
    // `step` already holds the present level as its start, so a fade-out that interrupts a fade-in
    // at 0.4 goes down from 0.4 without a jump.
    playing.fading.end();
    playing.fading = animate(playing.lifetime, {.time = time, .onProgress = step, .onComplete = std::move(onComplete)});
}

void Mixer::applyVolume(int channel) {
    if (const auto& playing = at(channel).playing) {
        playing->voice->setVolume(playing->fade * at(channel).volume * device().masterVolume());
    }
}

void Mixer::finish(int channel, bool completed) {
    if (!isPlaying(channel)) return;
    // Moving the pointer empties the channel before onEnd runs, so the callback can start another
    // sound on it. The local copy keeps the clip alive until its voice is gone.
    const std::shared_ptr<Playing> ended = std::move(at(channel).playing);
    ended->lifetime.end();
    ended->voice.reset();
    ended->onEnd({channel, completed});
}

}  // namespace tessavo
