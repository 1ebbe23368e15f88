#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// The app's modal alert: a title, a message and a row of buttons. It shows itself as soon as it is made, through
// `QVG.showAlert(...)` or a screen's `open<QV_Alert>(...)`.
class QV_Alert : public ScreenObject {
public:
    using Options = AlertOptions;
    explicit QV_Alert(Options options);

    // Slides out, calls `onClose` and cleans the alert. The first close wins.
    void hide(AlertResult result = {});
    // Builds the content again for the screen as it is now.
    void update();

private:
    void show();
    void createContent();
    Box addButtons(const Node& card);

    Options options_;
    Size size_;
    double buttonHeight_ = QV_Defaults.standardizeSize(100);
    double titleFontSize_ = QV_Defaults.standardizeSize(44);
    double messageFontSize_ = QV_Defaults.standardizeSize(34);
    double buttonFontSize_ = QV_Defaults.standardizeSize(32);
    Group& back_ = add<Group>();
    Group& front_ = add<Group>();
    BackKeyHandle backKey_;
    bool closing_ = false;
};

}  // namespace tessavo
