#pragma once

#include <vector>

#include "widgets/behaviours/button_base.h"

namespace tessavo {

// The kit's general button: a shape filled with a picture, over an optional background picture, with one or two lines
// of caption.
class QV_Button : public ButtonBase {
public:
    enum class ImageShape { Rect, Circle, RoundedRect };

    struct Caption {
        std::string text;
        Font font = FONT;
        double fontSize = 24;  // The first line shrinks from it to fit.
        Align align = Align::Center;
        Color textColor = QV_Defaults.COLOR_TEXT;
        double offset = 0;  // Room that is left free: on the left when positive, on the right when negative.
        double anchorY = 0.5;
    };

    // The offsets that place something run from -1 (the top or left edge) through 0 to 1.
    struct Options {
        Caption line1;
        std::optional<Caption> line2;
        double width = 100;
        double height = 50;
        double text_y_pos_offset = 0;
        std::string image = "QV_Modules/images/clear.png";
        std::string imageSelected = "QV_Modules/images/clear.png";
        Color image_color = kWhite;
        Color image_color_selected = kWhite;
        ImageShape image_shape = ImageShape::Rect;
        std::optional<double> image_radius;  // Half the width when left out.
        Color backgroundColor = kWhite;
        std::optional<std::string> background_image;
        std::optional<double> background_image_width;
        std::optional<double> background_image_height;
        std::optional<double> background_image_x;
        double background_x_pos_offset = 0;
        double background_y_pos_offset = 0;
        int identifier = 0;
        bool exclusiveTouch = true;
        Handle<Node> passSelectionOnScrollObject;
        Callback<int> callBack;
    };

    explicit QV_Button(Options options);

    // Neither fits nor places the caption again.
    void setText(const std::string& line1, const std::optional<std::string>& line2 = {});
    void set_fill(Color textColor, Color imageColor);
    void setTextColor(Color color);
    // Flashes the caption in `color`.
    void blinkText(Color color);

protected:
    void showHeld(bool held) override;

private:
    struct CaptionLine {
        Handle<Text> text;
        Handle<Text> blink;
    };

    void addBackgroundImage();
    Shape& addShape();
    void addCaption();
    void addLine(const Caption& caption, double fontSize, std::optional<double> y);

    Options options_;
    Handle<Image> backgroundImage_;
    Handle<Shape> shape_;
    std::vector<CaptionLine> lines_;
};

}  // namespace tessavo
