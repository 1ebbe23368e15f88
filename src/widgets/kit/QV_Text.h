#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// The kit's plain text, centred on its origin. Given a width it wraps; given a height it shrinks until it fits.
class QV_Text : public ScreenObject {
public:
    struct Options {
        std::optional<std::string> text;  // "label" and the instance's number when left out.
        Font font = FONT;
        double fontSize = 20;
        std::optional<double> width;
        std::optional<double> height;
        Align align = Align::Center;
        Color color = QV_Defaults.COLOR_TEXT;
        bool isEmbossed = false;
        EmbossColors embossedColor;
        bool unique_object = true;  // Else its id is the bare class name.
    };

    explicit QV_Text(Options options);

    // Starts again from the options, so the size grows back and a colour that was set since is gone.
    QV_Text& setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return text_->text(); }
    QV_Text& setTextColor(Color color);
    QV_Text& setEmbossColor(EmbossColors colors);

    // The text object shown now; `setText` replaces it.
    [[nodiscard]] Text& text() const { return *text_; }

private:
    void createLabel(std::string text);

    Options options_;
    Handle<Text> text_;
};

}  // namespace tessavo
