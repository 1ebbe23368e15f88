#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// A card's title bar, on which an arrow runs to and fro while the card's data is being refreshed.
class BusyTitle : public Group {
public:
    static constexpr double kHeight = 35;

    struct Options {
        std::string text;
        double width = 0;
    };

    explicit BusyTitle(Options options);

    void setText(std::string text) { text_.setText(std::move(text)); }
    // Stopping leaves the word "REFRESHING" standing until the text is set again.
    void activityIndicator(bool start);

private:
    void runLap();

    double width_;
    Text& text_;
    Shape& arrow_;
    std::size_t dots_ = 0;
};

}  // namespace tessavo
