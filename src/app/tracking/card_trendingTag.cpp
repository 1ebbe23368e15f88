/*
 * Builds the whole row in the constructor: background, header with the rank under the name, then
 * the two figures and the separator.
 */
#include "app/tracking/card_trendingTag.h"

#include "app/tracking/row_parts.h"

namespace tessavo {

card_trendingTag::card_trendingTag(const Options& options) : ScreenObject("card_trendingTag") {
    const TrendingTag& tag = options.item.tag;
    const Size size{options.width, options.height};
    // A quarter of the row's width serves twice, as the room kept free in the header and as the
    // width of both figures.
    const Size chip{options.width / 4, 30};
    add<Rect>({size.width, size.height}).fill(setup.COLOR_PRIMARY);

    // The tap handler holds its own copies of the callback and the rank, because the options are
    // only borrowed for the constructor.
    auto& header = add<TagHeader>({.rowSize = size,
                                   .tag = tag.search,
                                   .name = tag.shownName(),
                                   .picture = tag.picture(),
                                   .roomAtRight = chip.width,
                                   .onTap = [callBack = options.callBack, rank = options.index] { callBack(rank); }});
    header.placeUnderName(header.add<Text>(
        {.text = std::to_string(options.index), .font = FONT_SUBTITLE, .fontSize = 18, .color = setup.COLOR_SUBTEXT}));

    // A tag that has not been counted has not been measured either, whatever its record says.
    const auto engagement = tag.count ? tag.metrics.topEngagement() : std::nullopt;
    // The picture's box sets the top and bottom lines for the figures.
    const Box face = header.face().bounds();
    header.add<IconFigure>({figureText(tag.count), "Hashtag.png", chip}).setRight(face.right).setTop(face.top);
    header.add<IconFigure>({figureText(engagement), "Engagement.png", chip})
        .setRight(face.right)
        .setBottom(face.bottom);
    addRowSeparator(*this, size);
}

}  // namespace tessavo
