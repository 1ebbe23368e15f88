/*
 * Sets a header above a tag panel on a page, and replaces the page's way in and out by a zoom. The
 * constructor builds it all: the panel's height follows from the room that the header needs, and
 * the two tag buttons are then placed upwards from the panel's top edge. The analyse button acts
 * on the panel itself, while the track button works from the first search.
 */
#include "app/results/overlay_hashtags.h"

#include "app/results/overlay_tags.h"
#include "app/results/popularity.h"
#include "app/results/tag_buttons.h"
#include "base/utf8.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kSmallScale = 0.5;
constexpr double kButtonGap = 25;
constexpr double kCloseSize = 100;
// All that the headline and the buttons need; a tall screen gives the rest to the tags.
constexpr double kHeaderRoom = 192;

}  // namespace

// The base class is built first and reads `options` before it is moved from. The body must use
// options_, as the strings and callbacks of `options` may be gone by then.
overlay_hashtags::overlay_hashtags(Options options)
    : SlidePage("overlay_hashtags", {.side = options.side,
                                     .width = options.width,
                                     .height = options.height,
                                     .color = setup.BACKGROUND_COLOR,
                                     .travel = 0}),
      options_(std::move(options)) {
    addCloseButton();
    addHeadline();

    // The header gets a fifth of the height up to a fixed limit. A height of 900 without an inset
    // gives it 180 and the panel 720; a height of 1400 with an inset of 50 gives it 242 and the
    // panel 1158.
    const double panelHeight = options_.height - std::min(0.2 * options_.height, QV_Defaults.topInset + kHeaderRoom);
    auto& panel = page().add<overlay_tags>({.title = options_.title,
                                            .hashes = options_.hashes,
                                            .searches = options_.searches,
                                            .socialSite = options_.socialSite,
                                            .category = options_.category,
                                            .subcategory = options_.subcategory,
                                            .width = options_.width,
                                            .height = panelHeight});
    panel.setY(background().bottom() - panelHeight / 2);
    panel.show(options_.animateTags);

    if (options_.socialSite == SocialSite::Instagram && isTrackable(options_.searches)) {
        addTagButtons(panel, background().bottom() - panelHeight);
    }
}

void overlay_hashtags::addCloseButton() {
    // The tap belongs to this clear square of 100, which gives a finger more room than the picture
    // of 47 at its middle.
    auto& area = page().add<Rect>({kCloseSize, kCloseSize}).fill(kClear);
    area.setRight(background().right()).setTop(background().top() + QV_Defaults.topInset).onTap([this] { hide(); });
    page()
        .add<Image>({"app_source_folder/images/1_new_ui/close_button_round.png", 47, 47})
        .tint(setup.COLOR_SUBTEXT)
        .setScale(-1, 1)
        .setPosition(area.position());
}

void overlay_hashtags::addHeadline() {
    constexpr double kMargin = 20;
    auto& headline = page().add<QV_Label>({.text = utf8::shortened(options_.headline, 40),
                                           .font = FONT_TITLE,
                                           .fontSize = 44,
                                           .text_width = options_.width - kMargin - kCloseSize,
                                           .color = kWhite});
    // Half of kCloseSize below the inset is the middle of the close button's square, so the two
    // stand on one line.
    headline.setLeft(background().left() + kMargin).setY(background().top() + QV_Defaults.topInset + kCloseSize / 2);
}

// Reads the first search, so there must be one; a curated list has none.
void overlay_hashtags::addTagButtons(overlay_tags& panel, double panelTop) {
    const double width = 0.3 * options_.width;
    // Holds the panel by reference. Both are children of the same page, and the panel must stay
    // for as long as the button can be pressed.
    const auto analyse = [&panel] {
        panel.showTagAnalysis();
        QVG.analytics.logEvent("clicked_taganalysis");
    };
    auto& analyze =
        page().add<TagButton>({.width = width, .icon = "Analyze.png", .text = "ANALYZE", .onPress = analyse});
    analyze.setRight(background().right() - kButtonGap).setBottom(panelTop - kButtonGap);

    // Placed from the analyse button, which must have its position by now. On a width of 640 both
    // are 192 wide: that one lies 25 to 217 from the right edge, this one 242 to 434.
    auto& track = page().add<TrackButton>({.width = width,
                                           .scrape_id = withoutHashSigns(options_.searches.front().search),
                                           .profileTrackingCallback = options_.profileTrackingCallback});
    track.setRight(analyze.left() - kButtonGap).setY(analyze.y());
}

// Sets the small scale at once and grows from there. `done` goes to the animation, so that it runs
// at the end of the zoom and not at its start.
void overlay_hashtags::animateIn(Callback<> done) {
    setScale(kSmallScale).to({.scale = 1, .time = 300ms, .easing = Easing::OutQuart, .onComplete = done});
    QVG.analytics.logEvent("showHashtags:" + std::string(siteName(options_.socialSite)));
}

// Shrinks into the top left corner of the screen: at half scale, a centre one quarter of the size
// away from each edge puts the page's own edges there. A page 640 wide ends 320 wide with its
// centre at 160.
void overlay_hashtags::animateOut(Callback<> done) {
    to({.x = QV_Defaults.ScreenLeftX + options_.width / 4,
        .y = QV_Defaults.ScreenTopY + options_.height / 4,
        .scale = kSmallScale,
        .time = 200ms,
        .easing = Easing::InQuart,
        .onComplete = done});
}

}  // namespace tessavo
