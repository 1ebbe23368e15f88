#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// Anything modal that animates in and out; `PopupCard` and `SlidePage` are its two usual shapes. Its origin is the
// screen's centre.
//
// While it animates, a cover lies over the screen and the back key is blocked. However closes race, only the first
// counts: the overlay reports once and then cleans itself. An owner's `clean()` removes it without a report.
class Overlay : public ScreenObject {
public:
    void show();

    // What the back key and the other ways of just leaving do. An overlay with something to report overrides this and
    // calls `close`.
    virtual void hide() { close({}); }

    // Whether it has come in and has not begun to close.
    [[nodiscard]] bool isOpen() const { return state_ == State::Open; }

protected:
    explicit Overlay(std::string_view className, bool unique_object = true);

    // Takes the keyboard away, animates out, runs `report` and cleans the overlay.
    void close(Callback<> report);

    // Each starts its animation and calls `done` at its end.
    virtual void animateIn(Callback<> done) = 0;
    virtual void animateOut(Callback<> done) = 0;
    // The overlay has come in.
    virtual void onShown() {}

private:
    enum class State { Made, Opening, Open, Closing };

    void beginAnimation(State state);

    State state_ = State::Made;
    BackKeyHandle backKey_;
    Lifetime cover_;
};

}  // namespace tessavo
