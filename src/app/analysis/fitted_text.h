#pragma once

#include "widgets/kit/QV_Label.h"

namespace tessavo {

// A text that is never wrapped and shrinks to its room. Unlike a bare `QV_Label`, it grows back for a shorter text,
// which a read-out that changes under the finger needs. Its origin is on the side to which it is aligned.
class FittedText : public Group {
public:
    struct Options {
        std::string text;
        Font font = FONT;
        double fontSize = 20;
        double room = 0;
        Align align = Align::Center;
        Color color = kWhite;
    };

    explicit FittedText(Options options) : options_(std::move(options)) { setText(options_.text); }

    void setText(std::string text);
    void setText(std::string text, Color color);

private:
    Options options_;
};

}  // namespace tessavo
