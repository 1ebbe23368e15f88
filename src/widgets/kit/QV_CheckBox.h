#pragma once

#include "widgets/kit/QV_Label.h"

namespace tessavo {

// A square to the left of a label, with a tick that springs into it. A tap on either flips it.
class QV_CheckBox : public ScreenObject {
public:
    // The label's. The square stands left of its `width`, or of 100; `callBack` follows each flip that a tap has made.
    using Options = QV_Label::Options;

    explicit QV_CheckBox(Options options);

    [[nodiscard]] bool isChecked() const { return checked_; }
    // Calls nothing back.
    void checkBox(bool turnOn);

private:
    void addTick(Point joint);

    Handle<Node> shortBar_;
    Handle<Node> longBar_;
    bool checked_ = false;
};

}  // namespace tessavo
