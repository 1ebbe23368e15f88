#pragma once

#include <filesystem>
#include <memory>

#include "base/callback.h"

namespace tessavo {

// As a number of loops: until it is stopped.
inline constexpr int kLoopForever = -1;

// One playback, which lasts at most as long as this object.
class Voice {
public:
    virtual ~Voice() = default;

    // From 0 to 1.
    virtual void setVolume(double volume) = 0;
};

// A loaded sound, which may play several times at once. It must outlive its voices.
class Clip {
public:
    virtual ~Clip() = default;

    // Plays the sound once and `loops` times more. `onEnd` comes later, also when the sound turns out to be unplayable,
    // and may destroy the voice.
    [[nodiscard]] virtual std::unique_ptr<Voice> play(int loops, double volume, Callback<> onEnd) = 0;
};

// Where sound goes. The real one is in `platform/media/`, so that only a program with sound loads its libraries.
class SoundOutput {
public:
    enum class Loading { Whole, Stream };

    virtual ~SoundOutput() = default;

    // Null for a file that cannot be read.
    [[nodiscard]] virtual std::shared_ptr<Clip> load(const std::filesystem::path& file, Loading loading) = 0;
};

}  // namespace tessavo
