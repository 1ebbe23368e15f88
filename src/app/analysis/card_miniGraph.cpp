/*
 * Builds the row from a background that takes the taps, two labels, a grid image and a metric
 * button, and redraws the line and the icon whenever the metric changes. Positions are measured
 * from the row's centre, and each part is placed by the edge of the one before. The shown metric
 * is kept in options_.selectedKey, from which the button works out the next.
 */
#include "app/analysis/card_miniGraph.h"

#include "app/analysis/fitted_text.h"
#include "app/analysis/graph_metric.h"
#include "app/analysis/trend_line.h"
#include "base/utf8.h"
#include "widgets/behaviours/press.h"

namespace tessavo {
namespace {

constexpr double kMargin = 25;
constexpr double kLabelHeight = 40;
constexpr std::size_t kLongestTag = 12;
constexpr Size kSparkline{210, 75};
constexpr Size kButton{100, 85};
constexpr double kIconHeight = 41;
constexpr Color kPressed = grey(0.1);

}  // namespace

// The base is initialised first, so it reads unique_object before options is moved from.
card_miniGraph::card_miniGraph(Options options)
    : PopInObject("card_miniGraph", options.unique_object), options_(std::move(options)) {
    addBackground();
    const double labelsRight = addLabels();
    grid_ = add<Image>({"app_source_folder/images/trend_graph.png", kSparkline.width, kSparkline.height})
                .tint(rgb(144, 144, 144));
    grid_->setLeft(labelsRight + 20);
    addMetricButton();
    // Has to come last: it places the line by grid_ and puts the icon into button_.
    switchGraph(options_.selectedKey);
}

void card_miniGraph::addBackground() {
    auto& background = add<Rect>({options_.width, options_.height}).fill(kBlack);
    const auto release = [this, &background] {
        background.fill(kBlack);
        options_.callBack(options_.graph.id);
    };
    touchHandlerV2(background, {.touchStart = [&background] { background.fill(kPressed); },
                                .touchEnd = release,
                                .touchCancel = [&background] { background.fill(kBlack); },
                                .passSelectionOnScrollObject = options_.passSelectionOnScrollObject});
    add<Rect>({options_.width - 20, 2}).fill(Setup::GREY_SEPERATOR_COLOR).setBottom(background.bottom());
}

double card_miniGraph::addLabels() {
    // With a width of 640 the labels start at -295 and get 243.2 of room, so the grid begins at
    // -31.8.
    const double left = kMargin - options_.width / 2;
    const double room = 0.38 * options_.width;
    const auto addLabel = [&](std::string text, Font font, double fontSize, double y) {
        // Where text does not align left, x is the far edge of the room instead.
        add<FittedText>({std::move(text), font, fontSize, room, QVG.left_align})
            .setPosition(QVG.left_align == Align::Left ? left : left + room, y);
    };
    addLabel(utf8::shortened(options_.graph.id, kLongestTag), FONT, 34, -5 - kLabelHeight / 2);
    addLabel(QVG.translate("one_day"), FONT_LIGHT, 24, 5 + kLabelHeight / 2);
    return left + room;
}

void card_miniGraph::addMetricButton() {
    button_ = add<Group>();
    // The clear rectangle gives the button a fixed area to press, however wide the icon is.
    button_->add<Rect>({kButton.width, kButton.height}).fill(kClear);
    button_->setRight(options_.width / 2 - kMargin);
    onPress(*button_,
            [this] {
                if (const auto next = getNextKey()) options_.updateGraphs(*next);
            },
            {.passSelectionOnScrollObject = options_.passSelectionOnScrollObject});
}

std::optional<Metric> card_miniGraph::getNextKey(std::optional<Metric> key) const {
    return metricAfter(options_.graph.stats, key.value_or(options_.selectedKey));
}

void card_miniGraph::switchGraph(Metric key) {
    // Stored before anything is drawn, so the next press goes on from this metric.
    options_.selectedKey = key;
    createContent(options_.graph.stats[key]);
    const MetricLook look = lookOf(key);
    icon_.clean();
    icon_ = button_->add<Image>({look.icon, look.iconWidth, kIconHeight}).setRight(kButton.width / 2 - kMargin);
}

void card_miniGraph::createContent(const Series& points) {
    // A metric without points leaves the line of the one before.
    if (points.empty()) return;
    line_.clean();
    const Plot plot = plotSparkline(points, kSparkline);
    // Points that make no line leave the bare grid, since the old line is already gone.
    if (plot.hasLine()) line_ = add<Line>(trendLine(plot)).setPosition(grid_->left(), grid_->top());
}

void card_miniGraph::show() {
    // Only the target is set here, so the row has to stand at another x beforehand to slide at
    // all.
    to({.x = 0, .time = 600ms, .easing = Easing::OutQuad});
}

}  // namespace tessavo
