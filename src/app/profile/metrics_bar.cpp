/*
 * Draws three equal columns, each a value above its caption, with a line along the bottom and one
 * between neighbours. The constructor builds everything through addColumn; afterwards only the
 * coins label changes, by way of the coins event.
 */
#include "app/profile/metrics_bar.h"

#include "base/number.h"
#include "base/utf8.h"
#include "client/records/saved.h"
#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/number_format.h"

namespace tessavo {
namespace {

constexpr double kHeight = 70;
constexpr double kLineWidth = 2;

std::string coinsText() {
    return numberText(saved::coins().value_or(0));
}

// An unknown count becomes an empty text, which keeps it apart from a real 0.
std::string countText(std::optional<std::int64_t> count, NumberKind kind) {
    return count ? pretty_number(static_cast<double>(*count), kind) : "";
}

}  // namespace

MetricsBar::MetricsBar(const Options& options) : columnWidth_(options.width / 3) {
    const Color lineColor = highlightColor(setup.COLOR_PRIMARY);
    add<Rect>({options.width, kHeight}).fill(setup.COLOR_PRIMARY);
    add<Rect>({options.width, kLineWidth}).fill(lineColor).setBottom(kHeight / 2);
    // The dividers lie half a column from the centre: with a width of 600 a column is 200 wide,
    // and they stand at -100 and 100.
    for (const double side : {-0.5, 0.5})
        add<Rect>({kLineWidth, kHeight - 20}).fill(lineColor).setX(side * columnWidth_);

    const Metrics& metrics = options.metrics;
    // The number of posts decides for all three columns: while it is unset, even a known coin
    // balance starts as "--".
    const auto ifKnown = [&](const std::string& value) { return metrics.posts ? value : "--"; };
    QV_Label& coins = addColumn(-1, ifKnown(coinsText()), "coins");
    addColumn(0, ifKnown(countText(metrics.followers, NumberKind::K)), "followers");
    addColumn(1, ifKnown(countText(metrics.following, NumberKind::T)), "following");
    // The label is a child of this bar and the listener is bound to the bar's lifetime, so the
    // captured reference holds.
    QVG.QV_Event_coins.listen(lifetime(), [&coins](auto) { coins.setText(coinsText()); });
}

QV_Label& MetricsBar::addColumn(int column, std::string value, std::string_view captionKey) {
    const auto addLine = [&](QV_Label::Options line, double y) -> QV_Label& {
        line.width = line.text_width = columnWidth_ - 20;
        line.align = Align::Center;
        auto& label = add<QV_Label>(std::move(line));
        label.setPosition(column * columnWidth_, y);
        return label;
    };
    addLine({.text = utf8::upper(QVG.translate(captionKey)), .fontSize = 16, .color = setup.COLOR_SUBTEXT}, 16);
    return addLine({.text = std::move(value), .font = FONT_TITLE, .fontSize = 28, .color = setup.COLOR_TEXT}, -14);
}

}  // namespace tessavo
