#pragma once

#include "framework/ScreenObject.h"

// The small things that the cards and rows of tracked and trending tags have in common.
namespace tessavo {

// One line of text, aligned in a box of that size and shrunk until it fits.
Text& addFittedLine(Group& parent, Text::Options text, Size box);

// A square icon of the icon pack.
Shape& addIcon(Group& parent, std::string_view name, double size, Color color);

// The chevron near the right edge of a card that opens a page.
Shape& addChevron(Group& card, double cardWidth);

// The line along the bottom of a row that is centred on its origin.
void addRowSeparator(Group& row, Size size);

// A figure in short form, or "-" when there is none.
std::string figureText(std::optional<double> figure);

// A right-aligned text with an icon, as high as the box, at its right. Its origin is the box's centre.
class IconFigure : public Group {
public:
    struct Options {
        std::string text;
        std::string_view icon;
        Size size;
        Color iconColor = setup.COLOR_SUBTEXT;
        std::optional<double> textWidth;  // Ends just left of the icon; all that the icon leaves, when left out.
    };

    explicit IconFigure(Options options);
};

// The top of a tag's row: its picture in a ring, and its name. The row adds the rest around `face()`.
class TagHeader : public Group {
public:
    static constexpr double kMargin = 15;

    struct Options {
        Size rowSize;
        std::string tag;
        std::string name;
        std::optional<std::string> picture;
        double roomAtRight = 0;  // What the name leaves free.
        Callback<> onTap;
    };

    explicit TagHeader(const Options& options);

    [[nodiscard]] Shape& face() const { return face_; }
    // Puts a node at the start of the line under the name.
    void placeUnderName(Node& node) const;

private:
    Shape& face_;
    double textLeft_ = 0;
};

}  // namespace tessavo
