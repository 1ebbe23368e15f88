#pragma once

#include "widgets/kit/QV_Text.h"

namespace tessavo {

// A toast: one line that pops up, stays for a moment and fades by itself. It shows itself as soon as it is made.
class QV_Message : public ScreenObject {
public:
    enum class Ending { Dismissed, TimedOut };

    struct Options {
        std::optional<std::string> text;  // "label" and the instance's number when left out.
        Align align = Align::Center;
        Millis speed = 2000ms;  // How long it stays open.
        Font font = FONT;
        double fontSize = QV_Defaults.standardizeSize(34);
        Color color = QV_Defaults.COLOR_TEXT;
        double x = QV_Defaults.ScreenCenterX;
        double y = QV_Defaults.ScreenCenterY - QV_Defaults.ScreenHeight / 4;
        bool unique_object = true;  // A toast without it replaces the last such toast at once.
        Callback<Ending> onClose;   // Called exactly once, also when the toast is cleaned.
    };

    explicit QV_Message(Options options);

    // Shows another text and starts the toast's time anew.
    void update(std::string text);
    void hide(Ending ending = Ending::Dismissed);

    // Whether it has finished growing.
    [[nodiscard]] bool opened() const { return opened_; }
    // Whether it has begun to fade.
    [[nodiscard]] bool hideStart() const { return hideStart_; }

private:
    void show();
    void fitLabel();
    void restartTimer();

    Options options_;
    Handle<Shape> plate_;
    Handle<QV_Text> label_;
    BackKeyHandle backKey_;
    Lifetime timer_;
    Ending ending_ = Ending::Dismissed;
    bool opened_ = false;
    bool hideStart_ = false;
};

// Where the app's toasts stand: just under the top of the safe area.
double toastY();

// Shows a toast there. It outlives the screen that asked for it.
QV_Message& showToast(std::string text);

}  // namespace tessavo
