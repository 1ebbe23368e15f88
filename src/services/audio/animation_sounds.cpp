#include "services/audio/animation_sounds.h"

#include "framework/setup.h"
#include "services/audio/QV_Audio.h"

namespace tessavo {

std::optional<std::string> spineSFXHandler(const AnimationEvent& event) {
    if (event.name.empty() || event.event != "event") return std::nullopt;
    const auto pickSound = setup.eventSoundLookup.find(event.stringValue);
    if (event.name == "Sound" && pickSound != setup.eventSoundLookup.end()) playSound(pickSound->second());
    return event.name;
}

}  // namespace tessavo
