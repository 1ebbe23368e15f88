#pragma once

#include <vector>

#include "framework/ScreenObject.h"

namespace tessavo {

// A row or a column of options of which one is selected, in a clipping area. Options are numbered from 1, and each
// stands at its own size times its number from the area's edge.
class QV_Radio : public Container {
public:
    enum class TextLocation { Right, Left, Above, Below };
    enum class Alignment { Horizontal, Vertical };

    struct Options {
        std::vector<std::string> text{"option 1", "option b"};
        int value = 1;
        std::string imageOn = "images/radio/on.png";
        std::string imageOff = "images/radio/off.png";
        double imageWidth = 50;
        double imageHeight = 50;
        double width = 200;
        double height = 100;
        TextLocation textLocation = TextLocation::Right;
        Alignment alignment = Alignment::Horizontal;
        Font font = FONT;
        double fontSize = 24;
        Color textColor = QV_Defaults.COLOR_TEXT;
        Callback<int> onEnded;  // A touch on an option has ended, also on the one that was selected.
    };

    explicit QV_Radio(Options options);

    // Calls nothing back. A number that is no option's leaves none selected.
    void setValue(int number);
    [[nodiscard]] int value() const { return options_.value; }
    // An inactive group lets every touch pass to what lies below it.
    void active(bool flag) { active_ = flag; }

private:
    void addOption(const std::string& text);
    // Answers the room that the option takes.
    Size placeText(Node& text) const;
    bool handleTouch(Node& image, int number, const TouchEvent& event);
    void showSelection();

    Options options_;
    std::vector<Handle<Shape>> images_;
    bool active_ = true;
};

}  // namespace tessavo
