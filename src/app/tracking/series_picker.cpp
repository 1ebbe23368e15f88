/*
 * Keeps the one chosen series in the save file and lets the user change it on a sheet that slides
 * up. The sheet lists only the series for which the tag has data and ticks the stored one. A tap
 * ends in one call of the close callback, with the chosen metric or with nothing. The sheet does
 * not store the choice; that is left to whoever receives it.
 */
#include "app/tracking/series_picker.h"

#include "app/tracking/row_parts.h"
#include "base/utf8.h"
#include "framework/QV_Utils/colors.h"

namespace tessavo {
namespace {

// Save files hold the key in this spelling.
constexpr std::string_view kSeriesKey = "sectectdGraph";
constexpr Millis kSlideTime = 250ms;
constexpr double kChoiceHeight = 70;
// On a screen 1000 units high the sheet is 600 high and, about the centre, reaches from y -100 to
// 500.
constexpr double kSheetShare = 0.6;
// Of the screen's height, how far below its place the sheet starts.
constexpr double kSlideShare = 0.3;
constexpr double kIconSize = 40;
constexpr double kMargin = 15;

struct SeriesChoice {
    Metric metric;
    std::string label;
    std::string_view icon;
};

// The order here is the order on the sheet. The list is made anew for each sheet, so the labels
// follow the current translation.
std::vector<SeriesChoice> seriesChoices() {
    return {{Metric::ResultCount, QVG.translate("posts"), "Plus.png"},
            {Metric::Velocity, "Post Frequency", "History.png"},
            {Metric::Engagement, QVG.translate("time_to_post"), "Engagement.png"},
            {Metric::Oldest, QVG.translate("tag_health"), "Smiley.png"}};
}

Group& addChoiceRow(Group& sheet, const SeriesChoice& choice, double width) {
    auto& row = sheet.add<Group>();
    const Box face = row.add<Rect>({width, kChoiceHeight}).fill(setup.COLOR_SECONDARY).bounds();
    addIcon(row, choice.icon, kIconSize, setup.COLOR_SUBTEXT).setLeft(face.left + kMargin);
    // Keeps 40 + 2 * 15 = 70 units free on both sides, so that the centred label meets neither the
    // icon nor the tick and does not shift when the tick is there.
    addFittedLine(row, {.text = choice.label, .font = FONT_SUBTITLE, .fontSize = 26, .color = setup.COLOR_TEXT},
                  {width - 2 * (kIconSize + 2 * kMargin), kChoiceHeight});
    if (choice.metric == selectedSeries()) {
        addIcon(row, "Verified.png", kIconSize, setup.COLOR_GREEN).setRight(face.right - kMargin);
    }
    row.add<Rect>({width - 60, 1}).fill(highlightColor(setup.COLOR_SECONDARY)).setBottom(face.bottom);
    return row;
}

}  // namespace

// Reading can write: without a stored key, Engagement is saved first and then read back. A stored
// value that names no metric gives ResultCount instead, and the save file stays as it is.
Metric selectedSeries() {
    if (!QVG.saveFile[kSeriesKey].present()) selectSeries(Metric::Engagement);
    return metricNamed(QVG.saveFile[kSeriesKey].text().value_or("")).value_or(Metric::ResultCount);
}

void selectSeries(Metric metric) {
    QVG.saveFile.set(kSeriesKey, metricName(metric));
}

std::string seriesTitle(Metric metric) {
    // A recent series shares the heading of its full series. ResultCount leaves the switch for the
    // return below, which also covers a value outside the enum.
    switch (metric) {
        case Metric::Velocity:
        case Metric::RecentVelocity: return "FREQUENCY";
        case Metric::Engagement:
        case Metric::RecentEngagement: return utf8::upper(QVG.translate("time_to_post"));
        case Metric::Oldest:
        case Metric::RecentOldest: return utf8::upper(QVG.translate("tag_health"));
        case Metric::ResultCount: break;
    }
    return utf8::upper(QVG.translate("posts"));
}

SeriesPicker::SeriesPicker(const Options& options) : onClose_(options.onClose) {
    const Size screen{QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight};
    // With the origin at the screen's centre, the screen's edges lie at plus and minus half its
    // size. This tap handler reports no choice; the rows set their own.
    setPosition(QV_Defaults.screenCenter()).swallowTouches().onTap([this] { close({}); });
    add<Rect>({screen.width, screen.height})
        .fill(setup.COLOR_PRIMARY)
        .setAlpha(0.01)
        .to({.alpha = 0.75, .time = kSlideTime});

    auto& sheet = add<Group>();
    auto& face = sheet.add<Rect>({screen.width, kSheetShare * screen.height}).fill(setup.COLOR_SECONDARY);
    face.setBottom(screen.height / 2);
    auto& title =
        sheet.add<Text>({.text = "Display Data", .font = FONT_TITLE, .fontSize = 26, .color = setup.COLOR_TEXT});
    double top = title.setTop(face.top() + 30).bottom();
    for (const SeriesChoice& choice : seriesChoices()) {
        // A skipped series leaves no gap, because `top` only moves on for a row that was added.
        // The stats are read only here, so the reference in the options need not outlive the
        // constructor.
        if (!options.stats.has(choice.metric)) continue;
        Node& row = addChoiceRow(sheet, choice, options.rowWidth).setTop(top);
        // The metric is captured by value, since `choice` refers into a list that is gone after
        // the loop.
        row.onTap([this, metric = choice.metric] { close(metric); });
        top += kChoiceHeight;
    }
    sheet.setY(kSlideShare * screen.height).to({.y = 0, .time = kSlideTime, .easing = Easing::InOutCirc});
}

void SeriesPicker::close(std::optional<Metric> choice) {
    onClose_(choice);
    clean();
}

}  // namespace tessavo
