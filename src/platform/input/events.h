#pragma once

#include <string>

#include "base/geometry.h"

namespace tessavo {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point position;  // On the screen, in content units.
    Point start;     // Where the finger went down.

    [[nodiscard]] bool isLast() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { Back, Escape, Other };
enum class KeyPhase { Down, Up };

struct KeyEvent {
    Key key = Key::Other;
    KeyPhase phase = KeyPhase::Down;
};

enum class InputPhase { Began, Editing, Submitted, Ended };

// What a text field reports. Positions count UTF-16 units from 0.
struct InputEvent {
    InputPhase phase = InputPhase::Began;
    std::string text;  // The field's whole text.

    // With `Editing`: `numDeleted` units at `startPosition` were replaced by `newCharacters`.
    int startPosition = 0;
    int numDeleted = 0;
    std::string newCharacters;
};

}  // namespace tessavo
