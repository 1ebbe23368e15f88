/*
 * Builds the row from the top down: the header, the title of the shown series and the graph. A tap
 * on the title opens the picker, and the choice is kept outside the row because all rows share it.
 * The row does not redraw itself after a choice but reports it through updateGraphs, and
 * refreshGraph then reads the shared choice again.
 */
#include "app/tracking/overlay_trackedTag.h"

#include "app/tracking/row_parts.h"
#include "app/tracking/series_picker.h"
#include "framework/QV_Utils/time_format.h"

namespace tessavo {
namespace {

constexpr double kMargin = TagHeader::kMargin;
constexpr Size kAgeSize{80, 20};
constexpr Size kFigureSize{80, 20};
constexpr double kFigureTextWidth = 45;
constexpr Size kConfigureSize{160, 20};
constexpr double kConfigureTextWidth = 125;

std::string ageText(std::optional<std::int64_t> since) {
    // A tag without a creation time gets a dash, so the line still has a text for the figures
    // beside it to align with.
    return since ? simpleTime(static_cast<double>(*since), TimeKind::Stamp).text() : "-";
}

// The whole item takes the tap, also where its words leave it bare.
void addTapArea(Group& parent, const Box& area, Callback<> action) {
    parent.add<Rect>({area.width(), area.height()}).fill(kClear).setPosition(area.center()).onTap(std::move(action));
}

}  // namespace

overlay_trackedTag::overlay_trackedTag(Options options)
    : ScreenObject("overlay_trackedTag"), options_(std::move(options)) {
    const Size size{options_.width, options_.height};
    add<Rect>({size.width, size.height}).fill(setup.COLOR_PRIMARY);
    const double headerBottom = addHeader();

    // The title is created without a text; refreshGraph supplies it.
    seriesTitle_ =
        add<Text>({.font = FONT_TITLE, .fontSize = 22, .width = size.width - 2 * kMargin, .color = setup.COLOR_ACCENT});
    // With the anchor at its top edge, the title's y is where it begins, whatever its height turns
    // out to be.
    seriesTitle_->setAnchor(0.5, 0).setY(headerBottom + kMargin).onTap([this] { openPicker(); });

    addRowSeparator(*this, size);
    graph_ = add<BarGraph>(size);
    // The title and the graph must both exist by now, since refreshGraph writes to both. The first
    // drawing is not animated.
    refreshGraph(false);
}

double overlay_trackedTag::addHeader() {
    const TrackedTag& tag = options_.promotion;
    auto& header = add<TagHeader>({.rowSize = {options_.width, options_.height},
                                   .tag = tag.id,
                                   .name = "#" + tag.shownName(),
                                   .picture = tag.icon,
                                   .roomAtRight = kConfigureSize.width + kMargin,
                                   .onTap = [this] { options_.callBack(options_.index); }});
    const Box face = header.face().bounds();

    Text& age = addFittedLine(
        header, {.text = ageText(tag.created_time), .font = FONT_SUBTITLE, .fontSize = 18, .color = setup.COLOR_TEXT},
        kAgeSize);
    // The age line gets its place before the figures do, because they take their position from it.
    header.placeUnderName(age);
    const auto addFigure = [&](std::optional<double> figure, std::string_view icon) -> Node& {
        return header.add<IconFigure>(
            {.text = figureText(figure), .icon = icon, .size = kFigureSize, .textWidth = kFigureTextWidth});
    };
    // Placed by their boxes, since a short number leaves the left of its box bare.
    Node& posts = addFigure(tag.result_count, "Hashtag.png");
    // The figure's x is its centre, hence half a width. With the age ending at -100, the posts are
    // centred at -60 and the engagement at 20.
    posts.setX(age.right() + kFigureSize.width / 2).setY(age.y()).onTap({});
    Node& engagement = addFigure(tag.metrics.topEngagement(), "Engagement.png");
    engagement.setX(posts.x() + kFigureSize.width).setY(age.y()).onTap({});

    auto& configure = header.add<IconFigure>({.text = "Configure Alerts",
                                              .icon = "Notifications/Filled.png",
                                              .size = kConfigureSize,
                                              .iconColor = setup.COLOR_ACCENT,
                                              .textWidth = kConfigureTextWidth});
    configure.setRight(face.right).setTop(face.top);
    // Added after the figure so that it lies on top, covering the full 160 by 20 around it.
    addTapArea(header, Box::around(configure.position(), kConfigureSize),
               [this] { options_.configureAlert(options_.promotion.id); });
    // The picture's lower edge, and not that of the texts, decides where the series title starts.
    return face.bottom;
}

void overlay_trackedTag::refreshGraph(bool animate) {
    const Metric metric = selectedSeries();
    seriesTitle_->setText(seriesTitle(metric));
    graph_->show(metric, options_.promotion.stats[metric], animate);
}

void overlay_trackedTag::openPicker() {
    const auto apply = [this](std::optional<Metric> choice) {
        // The bar's popup is closed even when the picker ends without a choice. After a choice it
        // would describe a bar of the former series.
        hideInfo();
        if (!choice) return;
        // The choice must be stored before the rows are told, because each of them reads it while
        // redrawing.
        selectSeries(*choice);
        options_.updateGraphs();
    };
    openOnTop<SeriesPicker>(lifetime(),
                            {.stats = options_.promotion.stats, .rowWidth = options_.width, .onClose = apply});
}

}  // namespace tessavo
