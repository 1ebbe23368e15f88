#include "widgets/behaviours/overlay.h"

#include "platform/input/text_field.h"
#include "widgets/kit/QV_ScreenCover.h"

namespace tessavo {

Overlay::Overlay(std::string_view className, bool unique_object)
    : ScreenObject(className, unique_object), backKey_(registerBackKey([this] { hide(); })) {
    setPosition(QV_Defaults.screenCenter());
}

void Overlay::beginAnimation(State state) {
    state_ = state;
    backKey_.block_back_button(true);
    cover_.end();
    cover_ = raiseCover(lifetime());
    TextField::dismissKeyboard();
}

void Overlay::show() {
    if (state_ != State::Made) return;
    beginAnimation(State::Opening);
    animateIn(cover_.guard([this] {
        state_ = State::Open;
        cover_.end();
        backKey_.block_back_button(false);
        onShown();
    }));
}

void Overlay::close(Callback<> report) {
    if (state_ == State::Closing) return;
    beginAnimation(State::Closing);
    animateOut(cover_.guard([this, report = std::move(report)] {
        cover_.end();
        report();
        clean();
    }));
}

}  // namespace tessavo
