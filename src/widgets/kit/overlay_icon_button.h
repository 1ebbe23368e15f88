#pragma once

#include "widgets/kit/QV_Label.h"

namespace tessavo {

// A list row whose title is a button, with an optional icon at its right end.
class overlay_icon_button : public ScreenObject {
public:
    struct Options {
        std::string title = "I'm the template!";
        Font font = FONT;
        double fontSize = 30;
        double width = 100;
        double height = 50;
        bool topLine = false;
        bool bottomLine = false;
        std::optional<std::string> icon;
        Callback<> callBack;  // Without it the row takes no touch.
        Callback<> onClose;
        bool unique_object = true;  // Else its id is the bare class name.
    };

    explicit overlay_icon_button(Options options);

    void setText(std::string text) { title_->setText(std::move(text)); }
    // A row that is switched off is dimmed and calls nothing. `cover` replaces the colour that is laid over it.
    void active(bool flag, std::optional<Color> cover = {});

    void show() { setVisible(true); }
    // Calls `onClose` and cleans the row.
    void hide();

private:
    Callback<> onClose_;
    Handle<QV_Label> title_;
    Handle<Shape> cover_;
};

}  // namespace tessavo
