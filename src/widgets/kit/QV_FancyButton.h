#pragma once

#include "widgets/behaviours/button_base.h"
#include "widgets/kit/pill.h"

namespace tessavo {

// The kit's pill-shaped button. Only its middle takes touches; with its caps it is `width` + 0.98 `height` wide.
class QV_FancyButton : public ButtonBase {
public:
    using Style = Pill::Style;

    struct Options {
        std::string text;
        double width = 100;
        double height = 50;
        Font font = "HelveticaNeue";
        double fontSize = 24;  // The label shrinks from it to fit.
        Align align = Align::Center;
        double offset = 0;  // Moves the label to the right by half of this.
        Color textColor = kWhite;
        Color buttonColor{1, 0, 1};
        bool circleEdge = true;
        bool roundedEdge = true;
        Style style = Style::Radius;
        std::optional<std::string> customIcon;  // In place of the arrow; switches the circle on.
        std::optional<double> circl_size;       // Half the height when left out.
        int identifier = 0;
        bool exclusiveTouch = true;
        Handle<Node> passSelectionOnScrollObject;
        Callback<int> callBack;
    };

    explicit QV_FancyButton(Options options);

    void setText(std::string text);
    [[nodiscard]] const std::string& getText() const { return options_.text; }
    void set_fill(Color textColor, Color buttonColor);
    void setTextColor(Color color);

    [[nodiscard]] Shape& buttonLeft() const { return *pill_->leftCap; }
    [[nodiscard]] Shape& buttonRight() const { return *pill_->rightCap; }

protected:
    void showHeld(bool held) override;

private:
    Options options_;
    Handle<Pill> pill_;
    Handle<Text> label_;
};

}  // namespace tessavo
