#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// The full-screen loading screen: the logo, one of five tips in turn, a creeping bar and a way to cancel. It is laid
// out in screen coordinates and has no time-out. Screens use it through `LoadingWork`.
class overlay_custom_loading : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Color background_color = kBlack;
        bool unique_object = false;  // With it, the id carries the instance's number.
        Callback<> onCancel;         // The user has cancelled; the screen is still up.
        Callback<> onComplete;       // The screen has gone, completed or cancelled.
    };

    explicit overlay_custom_loading(Options options);

    // The screen takes all input from the start, but is seen only a moment after this.
    void show();
    // Lets the bar creep across in a minute.
    void animate();
    // Runs the bar back to its start, for new work on the same screen.
    void cancel(Callback<> callback);

    // These fill or empty the bar and then close the screen. The first of them wins, and the bar is theirs.
    void complete();
    void completeBack();
    void hide(Callback<> callback = {});

    // Its horizontal scale is its length.
    [[nodiscard]] Node& bar() const { return *bar_; }

private:
    void addPictures(const Node& background);
    void addCancel(const Node& background);
    void addProgress(const Node& background);
    void moveBar(Transition transition);
    void finish(double barLength);

    Options options_;
    Group& content_ = add<Group>();
    Handle<Node> bar_;
    Lifetime appearing_;
    bool closing_ = false;
};

}  // namespace tessavo
