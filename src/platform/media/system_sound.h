#pragma once

#include <memory>

#include "platform/audio/sound_output.h"

namespace tessavo {

// Sound through the system's default device, in any format that its player knows. Where there is no device, a sound is
// over at once, and one that loops for ever stays silent until it is stopped.
std::shared_ptr<SoundOutput> makeSystemSoundOutput();

}  // namespace tessavo
