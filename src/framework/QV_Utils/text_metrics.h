#pragma once

#include <optional>
#include <string>

#include "framework/QV_Defaults.h"

namespace tessavo {

struct FontFit {
    std::string text;
    Font font = FONT;
    double fontSize = 24;
    Align align = Align::Center;
    // Turns the text, which leaves its measure as it is.
    double rotateText = 0;
    bool embossedText = false;
    // Without a height, the text must fit this on one line. With one, it wraps to the width and must fit the height.
    std::optional<double> width;
    std::optional<double> height;
    // Whether a text that fits at no size gets size 1, rather than a std::length_error.
    bool safeCheck = true;
};

// The largest size, from `fontSize` down in whole steps, at which the text fits.
double calculate_fontsize(const FontFit& fit);
// The same for a button's caption, which has to fit the width of its room on one line, or the height of an upright
// room; `fit` gives the rest.
double captionFontSize(FontFit fit, Size room);
// A caption's text as wide as its room, at the size that fits it there.
Text::Options fittedCaption(Text::Options caption, Size room);

// The height of the text when it is wrapped to `width`.
double get_text_height(std::string text, double fontSize, Font font, double width);
// The width of the text on one line, made with that height, which crops nothing without a width.
double get_text_width(std::string text, double fontSize, Font font, std::optional<double> height = {});

}  // namespace tessavo
