/*
 * Shows rows of which at most one is unfolded into a panel of lists. setRows builds the rows, a
 * tap goes through toggle, and openPanel puts a panel behind the rows and slides it down while the
 * rows below make room. The places follow from row indexes times one row height, so rows_ and
 * rowNodes_ must match index for index. The scroll length is set by hand to suit the open panel.
 */
#include "app/lists/accordion.h"

#include "framework/QV_Utils/colors.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = Setup::MAIN_LIST_BUTTON_HEIGHT;
// Room for the panels of the last rows to unfold into.
constexpr double kSpaceAfterRows = 4.5 * kRowHeight;
constexpr double kMargin = 20;
constexpr double kIconSize = 55;
constexpr double kTitleLeft = kMargin + kIconSize + kMargin;
constexpr Millis kSlideTime = 300ms;

// Gives the height of that many rows, and so also the top of the row with that index.
double heightOf(std::size_t rowCount) {
    return kRowHeight * static_cast<double>(rowCount);
}

Transition slideTo(double y) {
    return {.y = y, .time = kSlideTime, .easing = Easing::OutQuart};
}

// A row's origin is its top left corner.
Group& addStrip(Group& parent, double width, Color color) {
    // The anchor at 0, 0 puts the rectangle's top left corner on the group's origin, which the
    // placing by row tops relies on.
    auto& strip = parent.add<Group>();
    strip.add<Rect>({width, kRowHeight}).fill(color).setAnchor(0, 0);
    return strip;
}

Node& addTitle(Group& strip, const std::string& text, double maxHeight) {
    // The title begins at 20 + 55 + 20 = 95 and ends 20 before the right edge, so a strip of 640
    // leaves it 525.
    auto& title = strip.add<QV_Text>({.text = text,
                                      .font = FONT_BOLD,
                                      .fontSize = 30,
                                      .width = strip.width() - kTitleLeft - kMargin,
                                      .height = maxHeight,
                                      .align = Align::Left,
                                      .color = setup.COLOR_TEXT});
    return title.setLeft(kTitleLeft).setY(kRowHeight / 2);
}

}  // namespace

Accordion::Accordion(Options options)
    : ScrollView({.width = options.width,
                  .height = options.height,
                  .background = setup.COLOR_PRIMARY,
                  .paddingAfter = kSpaceAfterRows}),
      onOpenList_(std::move(options.onOpenList)) {}

void Accordion::setRows(std::vector<ListRow> rows) {
    // An open panel is a child of the content and goes with the old rows, so openRow_ has to be
    // reset too. Otherwise the first tap on the same index would count as closing it.
    content().cleanChildren();
    rowNodes_.clear();
    openRow_.reset();
    rows_ = std::move(rows);
    // addRow reads rows_, so the new rows must be in place before the loop.
    for (std::size_t index = 0; index < rows_.size(); ++index) addRow(index);
    setScrollLength(heightOf(rows_.size()));
}

void Accordion::addRow(std::size_t index) {
    const ListRow& row = rows_[index];
    // The rows are opaque, and take taps, because a panel slides out from behind them.
    auto& strip = addStrip(content(), width(), setup.COLOR_PRIMARY);
    strip.setY(heightOf(index)).onTap({});
    // A spacer gets its node here as well, before the return, which keeps the indexes of both
    // vectors in step. It also keeps the empty tap handler, while other rows replace theirs below.
    rowNodes_.emplace_back(strip);
    if (row.kind == ListRow::Kind::Spacer) return;

    auto& icon = strip.add<Image>({iconOf(row), kIconSize, kIconSize});
    icon.tint(row.kind == ListRow::Kind::Favorites ? Setup::PRO_COLOR : kWhite).setLeft(kMargin).setY(kRowHeight / 2);
    addTitle(strip, row.title, kRowHeight);
    strip.onTap([this, index] { toggle(index); });
}

void Accordion::addSubRow(Group& panel, const CuratedList& list) {
    // Counted before the strip is added, so the first one lands at 0 and the next one row height
    // lower.
    const double top = heightOf(panel.numChildren());
    auto& strip = addStrip(panel, width(), highlightColor(setup.COLOR_PRIMARY));
    // The list is copied into the handler, so the tap does not depend on rows_.
    strip.setY(top).onTap([this, list] { onOpenList_(list); });

    const bool described = !list.description.value_or("").empty();
    Node& name = addTitle(strip, list.name, described ? kRowHeight / 2 : kRowHeight);
    if (!described) return;
    constexpr double kIndent = 4;
    // Moves the name up to make room for the description. In a row of 100, a name 40 high goes
    // from a centre of 50 to 40 and ends at 60, which leaves 40 below it.
    name.setY(name.y() - name.height() / 4);
    auto& description = strip.add<QV_Text>({.text = list.description,
                                            .fontSize = 18,
                                            .width = name.width() - kIndent,
                                            .height = kRowHeight - name.bottom(),
                                            .align = Align::Left,
                                            .color = setup.COLOR_SUBTEXT});
    description.setLeft(name.left() + kIndent).setTop(name.bottom());
}

// Any open panel is removed first, so there are never two.
void Accordion::toggle(std::size_t index) {
    panel_.clean();
    setScrollLength(heightOf(rows_.size()));
    // The exchange empties openRow_ and compares its old value. With row 2 open, a tap on 2 slides
    // the rows back, while a tap on 5 opens that one. With nothing open, the comparison is false
    // for every index.
    if (std::exchange(openRow_, {}) == index) {
        slideRows(0, 0);
    } else {
        openPanel(index);
    }
}

void Accordion::openPanel(std::size_t index) {
    QVG.analytics.logEvent("expandListHashtag");
    openRow_ = index;
    panel_ = content().add<Group>();
    for (const CuratedList& list : rows_[index].lists) addSubRow(*panel_, list);

    const double top = heightOf(index + 1);
    const double panelHeight = heightOf(rows_[index].lists.size());
    // The panel starts with its bottom edge at the bottom of the tapped row, hidden behind the
    // rows. For row 1 with three lists it slides from -1 to 2 row heights, and row 2 moves from 2
    // to 5 to make room.
    panel_->toBack().setY(top - panelHeight).to(slideTo(top));
    slideRows(index + 1, panelHeight);
    // The longer scroll length is tied to the panel's lifetime, so if the panel is removed within
    // the delay, the length set by toggle stands.
    loop().after(panel_->lifetime(), 20ms,
                 [this, panelHeight] { setScrollLength(heightOf(rows_.size()) + panelHeight); });
}

// Sends the rows from firstMoved on down by the distance and the others to their usual places.
void Accordion::slideRows(std::size_t firstMoved, double distance) {
    for (std::size_t index = 0; index < rowNodes_.size(); ++index) {
        Group& row = *rowNodes_[index];
        const double place = heightOf(index) + (index >= firstMoved ? distance : 0);
        // A row may still be sliding from the last tap. It is stopped first, so that the new slide
        // starts where the row is now; a row already in place gets none.
        row.stopTransitions();
        if (row.y() != place) row.to(slideTo(place));
    }
}

}  // namespace tessavo
