#pragma once

#include <optional>
#include <string>

namespace tessavo {

// What a skeletal animation reports. An empty text is one that is not set.
struct AnimationEvent {
    std::string name;
    std::string event;  // "event" for one that the animator has placed.
    std::string stringValue;
};

// Plays the sound that `eventSoundLookup` gives for a placed event named "Sound". Answers the name of any placed event,
// and nothing for the others.
std::optional<std::string> spineSFXHandler(const AnimationEvent& event);

}  // namespace tessavo
