/*
 * Turns the search records into figures, the figures into bars, and draws these between two axes.
 * The axes come first, because they yield the area that the bars stand in. Each bar then gets a
 * caption below the floor and a read-out that climbs with it; y grows downwards throughout.
 */
#include "app/analysis/card_tag_analysis.h"

#include "app/analysis/fitted_text.h"
#include "framework/QV_Utils/maths.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

constexpr double kAxisThickness = 10;
// The card's width in columns; the bars stand at the ends of the first four.
constexpr double kColumns = 4.5;
// The share of the card's width that a bar's texts may take without touching their neighbours.
constexpr double kTextRoom = 0.205;
constexpr Millis kGrowTime = 1000ms;
constexpr Color kPureRed{1, 0, 0};

void warnOfIncompleteAnalysis() {
    QVG.showAlert({.title = "Incomplete analysis",
                   .message = "Instagram is temporarily restricting analysis on this tag.",
                   .buttons = {"More Info", "Ok"},
                   .onClose = [](AlertResult result) {
                       if (result.clicked(1)) native().openUrl(setup.INSTAGRAM_HELP_URL);
                   }});
}

}  // namespace

card_tag_analysis::card_tag_analysis(const Options& options)
    : PopInObject("card_tag_analysis", options.unique_object), cardWidth_(options.width) {
    const TagFigures figures = tagFigures(options.metrics, options.socialSite);
    if (figures.incomplete) warnOfIncompleteAnalysis();

    // Invisible, but it gives the card its full size, and the axes are measured from its bounds.
    const Box card = add<Rect>({options.width, options.height}).fill(kClear).bounds();
    const Box area = addAxes(card);
    double x = card.left;
    for (const ChartBar& bar : chartBars(figures, options.socialSite)) {
        // At a width of 640 a column is 142.2 wide, so the bars stand at -177.8, -35.6, 106.7 and
        // 248.9, half a column short of the right edge.
        x += cardWidth_ / kColumns;
        addBar(bar, x, area);
    }
}

Box card_tag_analysis::addAxes(const Box& card) {
    auto& floor = add<Rect>({card.width() - 40, kAxisThickness}).fill(Setup::PRO_COLOR);
    floor.setLeft(card.left + 35).setBottom(card.bottom - 28);
    // In a card 250 high the scale is 160 high and ends 52 below the top, which leaves space for
    // the read-out of a full bar.
    auto& scale = add<Rect>({kAxisThickness, card.height() - 90}).fill(Setup::PRO_COLOR);
    scale.setLeft(floor.left()).setBottom(floor.top());

    const auto addEnd = [&](std::string_view key) -> Node& {
        // The text is turned upright, so its room runs along the scale: 77 of 160 for either end
        // keeps the two apart.
        return add<FittedText>({QVG.translate(key), FONT_SUBTITLE, 20, scale.height() / 2 - 3})
            .setRotation(-90)
            .setRight(scale.left() - 3);
    };
    addEnd("low").setBottom(floor.bottom());
    addEnd("high").setTop(scale.top());
    return {scale.right(), scale.top(), floor.right(), floor.top()};
}

void card_tag_analysis::addBar(const ChartBar& bar, double x, const Box& area) {
    const double captionY = area.bottom + kAxisThickness + 15;
    add<FittedText>({bar.caption, FONT_SUBTITLE, 16, kTextRoom * cardWidth_}).setPosition(x, captionY);

    const double height = bar.fraction * area.height();
    auto& column = add<Rect>({0.05 * cardWidth_, height});
    // The upper colour depends on the fraction, so a low bar stays close to PRO_COLOR and a full
    // one ends in pure red.
    column.fillGradient(
        {Setup::PRO_COLOR, colorLerp(Setup::PRO_COLOR, kPureRed, bar.fraction), Gradient::Direction::Up});
    // Anchored at the middle of its lower edge, the bar grows upwards from the floor.
    column.setAnchor(0.5, 1).setPosition(x, area.bottom).setScale(1, 0.01);
    column.to({.yScale = 1, .time = kGrowTime, .easing = Easing::OutCubic});

    auto& readOut = addReadOut(bar);
    readOut.setPosition(x, area.bottom + kAxisThickness);
    // The same time and easing as the bar's keep the read-out on its top. A bar 80 high ends with
    // the text 85 above the floor.
    readOut.to({.y = area.bottom - height - 5, .time = kGrowTime, .easing = Easing::OutCubic});
}

// The value above its unit, standing on the group's origin.
Group& card_tag_analysis::addReadOut(const ChartBar& bar) {
    auto& readOut = add<Group>();
    const double room = kTextRoom * cardWidth_;
    double bottom = 0;
    // The value rests on the unit's top edge, or on the origin itself when there is no unit.
    if (!bar.unit.empty()) bottom = readOut.add<FittedText>({bar.unit, FONT_SUBTITLE, 14, room}).setBottom(0).top();
    readOut.add<FittedText>({bar.value, FONT_TITLE, 22, room}).setBottom(bottom);
    return readOut;
}

}  // namespace tessavo
