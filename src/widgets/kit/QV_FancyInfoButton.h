#pragma once

#include "widgets/kit/pill.h"

namespace tessavo {

// A pill that unfolds a panel with a long text and, perhaps, a button that plays a video. Where the panel would pass
// the bottom of the screen, the whole widget rises.
class QV_FancyInfoButton : public ScreenObject {
public:
    struct Options {
        std::string text;
        double width = 100;
        double height = 50;
        Font font = FONT;
        Align align = Align::Center;
        double fontSize = 24;  // The title shrinks from it to fit.
        double textfontSize = 24;
        Color textColor = QV_Defaults.COLOR_TEXT;
        Color buttonColor{1, 0, 1};
        std::string longText = "Lots of instructions here, figure out how to format. Maybe 1) and 2). idk??";
        std::string linkText = "Watch Video Here";
        std::optional<std::string> linkVideo;
        Align longTextAlign = Align::Left;
        double openHeight = 500;
        Callback<> moveToTop;      // An opening starts.
        Callback<> onToggleClose;  // A closing has ended.
    };

    explicit QV_FancyInfoButton(Options options);

    // Where the widget rests. Until it is told, that is where it stood when it was first opened.
    void notifyOfY(double y) { restingY_ = y; }
    [[nodiscard]] bool isOpen() const { return open_; }
    // An inactive widget lets every touch pass to what lies below it.
    void active(bool flag) { active_ = flag; }

    // These change the pill alone, and the title keeps its size.
    void setText(std::string text) { title_->setText(std::move(text)); }
    void set_fill(Color textColor, Color buttonColor);
    void setTextColor(Color color);

private:
    void addPanel();
    void addTitle();
    void addContent();
    bool handleTouch(const TouchEvent& event);
    void unfold();
    void rise(double room);
    void fold();
    // Stops whatever moves, and takes the panel to `height`.
    void movePanel(double height, Millis time);
    void setPanelHeight(double height);

    Options options_;
    Handle<Shape> panel_;
    Handle<Group> panelEnd_;
    Handle<Pill> pill_;
    Handle<Text> title_;
    Handle<Container> content_;
    Lifetime motion_;
    std::optional<double> restingY_;
    bool open_ = false;
    bool active_ = true;
};

}  // namespace tessavo
