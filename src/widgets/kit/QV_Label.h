#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// A text that shrinks against limits of its own, apart from the box that it is shown in, and never grows back. With a
// `callBack` it is a link.
class QV_Label : public Group {
public:
    struct Options {
        std::string text;
        Font font = FONT;
        double fontSize = 20;
        std::optional<double> width;       // The shown text wraps to it.
        std::optional<double> height;      // With a width, lines beyond it are cropped.
        std::optional<double> text_width;  // Shrinks the font until one line is no wider.
        std::optional<double>
            text_height;  // Shrinks the font until the wrapped text is no taller; wins over the former.
        Align align = Align::Left;
        Color color = QV_Defaults.COLOR_TEXT;
        Color highLightColor = QV_Defaults.COLOR_SECONDARY;  // Of a link while it is pressed.
        double anchorX = 0.5;
        double anchorY = 0.5;
        double rotateText = 0;
        bool blur = false;
        bool embossedText = false;
        std::optional<EmbossColors> embossedColor;
        bool underline = true;  // Of a link.
        Callback<> callBack;
    };

    explicit QV_Label(Options options);

    // Keeps the left edge of a one-line, centre-anchored label where it is.
    QV_Label& setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return options_.text; }
    QV_Label& setTextColor(Color color);
    // An inactive link calls nothing, and with the next `setText` it becomes plain text.
    void active(bool flag) { active_ = flag; }

    // The measures that the font was fitted by; 0 for a label without limits.
    [[nodiscard]] double get_text_width() const { return measure().width; }
    [[nodiscard]] double get_text_height() const { return measure().height; }

    // The text object shown now; `setText` replaces it.
    [[nodiscard]] Text& text() const { return *text_; }

private:
    [[nodiscard]] bool hasLimits() const { return options_.text_width || options_.text_height; }
    [[nodiscard]] Text::Options measuringText() const;
    [[nodiscard]] Size measure() const;
    void fit();
    void build();
    void makeLink();
    void paintLink(Color color);

    Options options_;
    bool active_ = true;
    Handle<Text> text_;
    Handle<Line> underline_;
};

}  // namespace tessavo
