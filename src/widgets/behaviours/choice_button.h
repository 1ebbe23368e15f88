#pragma once

#include "widgets/kit/QV_Label.h"

namespace tessavo {

// How a pop-up card was answered. `None` is its close button, its backdrop or the back key.
enum class Choice { None, Left, Middle, Right, ReturnKey };

// A word at the bottom of a pop-up card: red for the left choice, blue for every other.
class ChoiceButton : public Group {
public:
    static constexpr double kHeight = 60;

    struct Options {
        Choice choice = Choice::Right;
        std::string text;
        double width = 150;
        Callback<Choice> onChoose;
        Font font = FONT;
        double fontSize = 30;
    };

    explicit ChoiceButton(Options options);

    void setText(std::string text);

    // A disabled button is grey and does not react.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }

private:
    Options options_;
    Handle<QV_Label> label_;
    bool enabled_ = true;
};

}  // namespace tessavo
