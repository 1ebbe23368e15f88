#pragma once

#include <vector>

#include "framework/ScreenObject.h"

namespace tessavo {

// A number shown like an odometer: each digit is a window onto a strip that rolls. Centred on its origin.
class QV_RollingNumbers : public Container {
public:
    struct Options {
        double number = 12;
        int maxDigits = 10;  // Of a longer number, the lowest digits are shown.
        Color color = kWhite;
        Color textColor = kBlack;
        Millis speed = 250ms;
        double pitch = 40;  // From one digit to the next.
        Callback<const TouchEvent&> callBack;
    };

    explicit QV_RollingNumbers(const Options& options);

    // Both show only the number's digits, without a sign or a point; `change` rolls to them.
    void set(double number) { show(number, false); }
    void change(double number) { show(number, true); }
    [[nodiscard]] double get() const { return number_; }

protected:
    struct Metrics {
        Size window;  // Of the whole counter.
        double pitch = 0;
        double commaGap = 0;
        Size comma;
        std::string stripFile;
        Size strip;
        double stripTop = 0;  // Below the window's top, at the digit 0.
        double digitStep = 0;
    };

    QV_RollingNumbers(const Options& options, Metrics metrics);

private:
    void show(double number, bool roll);

    Metrics metrics_;
    Millis speed_;
    double number_ = 0;
    // Both from the right.
    std::vector<Handle<Node>> strips_;
    std::vector<Handle<Node>> commas_;
};

// The same counter with digits that are sized to fill a given room.
class QV_RollingNumbers_better : public QV_RollingNumbers {
public:
    struct Options {
        QV_RollingNumbers::Options counter;
        double width = 40;  // What the digits and commas may fill.
        double height = 60;
        bool adjustSize = false;  // Makes the counter no wider than its digits need.
    };

    explicit QV_RollingNumbers_better(const Options& options) : QV_RollingNumbers(options.counter, fitted(options)) {}

private:
    static Metrics fitted(const Options& options);
};

}  // namespace tessavo
