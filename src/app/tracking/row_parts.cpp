/*
 * Builds the parts that tag rows and cards share. Children are placed about their group's centre,
 * so a width of 640 runs from -320 to 320. The larger parts lay out one piece first and place the
 * others by its edges, which makes the order of the statements matter.
 */
#include "app/tracking/row_parts.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/number_format.h"
#include "widgets/behaviours/remote_picture.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr double kHeaderHeight = 80;
constexpr double kRingSize = 64;
constexpr double kIconGap = 6;

}  // namespace

Text& addFittedLine(Group& parent, Text::Options text, Size box) {
    // The box's height only limits the font size; its width is also set on the text, so that the
    // alignment has room to work in. If no size fits, size 1 is used.
    text.fontSize = largestFittingSize(text, {box.width, box.height}).value_or(1);
    text.width = box.width;
    return parent.add<Text>(std::move(text));
}

Shape& addIcon(Group& parent, std::string_view name, double size, Color color) {
    return parent.add<Image>({setup.icon_pack + std::string(name), size, size}).tint(color);
}

Shape& addChevron(Group& card, double cardWidth) {
    Shape& chevron = addChevronIcon(card, 30, setup.COLOR_ACCENT);
    chevron.setX(cardWidth / 2 - 50);
    return chevron;
}

void addRowSeparator(Group& row, Size size) {
    // Leaves 30 units free at both ends. In a row 120 high the line lies at y 58, just above the
    // bottom edge at 60.
    row.add<Rect>({size.width - 60, 1}).fill(highlightColor(setup.COLOR_SECONDARY)).setY(size.height / 2 - 2);
}

std::string figureText(std::optional<double> figure) {
    return figure ? pretty_number(*figure) : "-";
}

IconFigure::IconFigure(Options options) {
    const Size size = options.size;
    const Node& icon = addIcon(*this, options.icon, size.height, options.iconColor).setRight(size.width / 2);
    addFittedLine(*this,
                  {.text = std::move(options.text),
                   .font = FONT_TITLE,
                   .fontSize = 26,
                   .align = Align::Right,
                   .color = setup.COLOR_TEXT},
                  {options.textWidth.value_or(size.width - size.height - kIconGap), size.height})
        .setRight(icon.left() - kIconGap);
}

TagHeader::TagHeader(const Options& options)
    : face_(add<Rect>({options.rowSize.width - 2 * kMargin, kHeaderHeight, 5}).fill(setup.COLOR_PRIMARY)) {
    face_.setTop(-options.rowSize.height / 2 + kMargin);
    onTap(options.onTap);

    Node& ring = addIcon(*this, "Circle.png", kRingSize, highlightColor(setup.COLOR_SECONDARY));
    ring.setLeft(face_.left() + kMargin).setY(face_.y());
    if (options.picture) {
        add<RemotePicture>({.url = *options.picture, .fileName = options.tag + "Prof.png", .radius = kHeaderHeight / 2})
            .setPosition(ring.position());
    }

    // Half the header height is the picture's radius, which is larger than the ring's. With a row
    // width of 640 the ring's centre is at -258, so the texts start at -258 + 40 + 15 = -203.
    textLeft_ = ring.x() + kHeaderHeight / 2 + kMargin;
    addFittedLine(*this, {.text = options.name, .font = FONT_TITLE, .fontSize = 26, .color = setup.COLOR_TEXT},
                  {face_.right() - options.roomAtRight - textLeft_, 40})
        .setLeft(textLeft_)
        .setY(face_.y() - 16);
}

void TagHeader::placeUnderName(Node& node) const {
    node.setLeft(textLeft_).setY(face_.y() + 18);
}

}  // namespace tessavo
