/*
 * Shows other apps as cards on a strip that scrolls sideways, with a marker below for the progress
 * and, in portrait, one random app as a banner. The constructor places the parts from top to
 * bottom, each by the edge of the one above, and `update` then fills the strip from
 * `QVG.Orbisk_apps`. A scroll runs `followStrip`, which sets the marker and the card scales from
 * the offset, and the end of a user's scroll starts a delayed snap to the nearest card.
 */
#include "services/Orbisk/overlay_orbisk.h"

#include <cmath>

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/maths.h"
#include "framework/QV_Utils/remote_image.h"
#include "platform/device/native.h"
#include "services/audio/QV_Audio.h"
#include "widgets/kit/QV_BackButton.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kTitleSize = 32;
constexpr Millis kSlideTime = 150ms;
constexpr Millis kFadeTime = 100ms;
constexpr Millis kSnapDelay = 1000ms;
constexpr Millis kSnapTime = 100ms;

// One line, which shrinks where it would be wider than `width`.
QV_Label& addLine(Group& parent, const std::string& text, double width) {
    return parent.add<QV_Label>({.text = text,
                                 .fontSize = QV_Defaults.standardizeSize(kTitleSize),
                                 .text_width = width,
                                 .color = QV_Defaults.COLOR_TEXT});
}

// Without an address the rectangle stays blank.
Shape& addAppPicture(Group& parent, Size size, const CrossPromotion& app, RemoteImage image) {
    auto& picture = parent.add<Rect>({size.width, size.height});
    image.folder = Folder::Temporary;
    if (!image.request.url.empty()) new_remote_image(picture, image);
    // The address is copied into the handler, so a tap still works after a new reply has replaced
    // the list that `app` came from.
    picture.onTap([url = app.url] {
        if (url.empty()) return;
        playSound("BUTTON");
        native().openUrl(url);
    });
    return picture;
}

}  // namespace

// The base reads `options` before it is moved away; the members read `options_`. They are
// initialised in the order of their declaration in the class, so `options_` and `layout_` have to
// stand before the parts sized from them.
overlay_orbisk::overlay_orbisk(Options options)
    : Overlay("overlay_orbisk", options.unique_object),
      options_(std::move(options)),
      layout_(config::kContentSize, std::abs(QV_Defaults.ScreenTopY), options_.width),
      backdrop_(add<Rect>({options_.width, options_.height})),
      strip_(add<ScrollView>({options_.width, layout_.card.height, ScrollView::Direction::Horizontal})),
      shelf_(add<Rect>({0.8 * options_.width, layout_.margin / 2, layout_.margin / 2})),
      marker_(add<Rect>({0.8 * layout_.margin, layout_.margin / 2, layout_.margin / 2})) {
    setVisible(false);
    backdrop_.fill(options_.background_color).swallowInput().setHitTestable();
    strip_.setTop(addHeader() + 1 + layout_.sectionGap);
    addShelf();
    // An empty list would make the upper bound -1. The pick is made once, and `update` does not
    // renew it.
    if (const auto& apps = QVG.Orbisk_apps; layout_.isPortrait && !apps.empty()) {
        addFeatured(apps[randomInteger(0, static_cast<int>(apps.size()) - 1)]);
    }
    listen(strip_.scrolled, [this] { followStrip(); });
    listen(strip_.userScrolled, [this](TouchPhase phase) { onUserScroll(phase); });
    update();
}

// Answers the title's bottom.
double overlay_orbisk::addHeader() {
    const double margin = layout_.margin;
    const double top = backdrop_.top() + QV_Defaults.topInset;
    const auto closeIfOpen = [this] {
        if (!isOpen()) return;
        playSound("BUTTON");
        hide();
    };
    auto& closeButton = add<QV_BackButton>(
        {.color = QV_Defaults.COLOR_TEXT, .height = 3 * margin, .iconSizeSquare = margin, .callBack = closeIfOpen});
    closeButton.setLeft(backdrop_.left() + margin + QV_Defaults.leftInset).setTop(top);

    const double arrowRight = closeButton.left() + 1.5 * margin;
    // Here x counts from the middle, so `arrowRight` is negative: at -140 the centred title gets
    // 280 and stays clear of the button.
    auto& title = addLine(*this, options_.title, -2 * arrowRight);
    title.setTop(top + layout_.sectionGap);
    closeButton.setCenterY(title.centerY());
    return title.bottom();
}

void overlay_orbisk::addShelf() {
    const Color color = QV_Defaults.COLOR_SECONDARY;
    shelf_.fill(lightenColor(lightenColor(color).color).color).setTop(strip_.bottom() + layout_.margin);
    marker_.fill(color).setY(shelf_.y());
}

void overlay_orbisk::addFeatured(const CrossPromotion& app) {
    auto& title = addLine(*this, app.title, layout_.banner.width);
    title.setTop(marker_.bottom() + layout_.sectionGap);

    // A screen that is only just tall enough for the large cards lacks the room for the whole banner.
    const double top = title.bottom() + layout_.margin / 2;
    const double room = backdrop_.bottom() - QV_Defaults.bottomInset - layout_.margin / 2 - top;
    // A banner 200 high with room for 150 is scaled to 0.75. It never goes below half, even where
    // there is less room.
    const double scale = std::clamp(room / layout_.banner.height, 0.5, 1.0);
    auto& banner = addAppPicture(*this, {scale * layout_.banner.width, scale * layout_.banner.height}, app,
                                 {.request = {app.card_banner}, .fileName = app.id + "_cardBanner.png"});
    banner.setTop(top);
    // The title was laid out for the full banner, so it shrinks along with a smaller one: 360 over
    // a banner of 300 gives 0.83. A short title is not enlarged, and an empty one does not divide
    // by 0.
    title.setScale(std::min(1.0, banner.width() / std::max(1.0, title.width()))).setLeft(banner.left());
}

void overlay_orbisk::addCard(const CrossPromotion& app) {
    // The number of cards so far is the index of the new one, so it has to be read before the card
    // is added.
    const double x = options_.width / 2 + layout_.snapOffset(strip_.content().numChildren());
    addAppPicture(strip_.content(), layout_.card, app,
                  {.request = {app.card}, .fileName = app.id + "_card.png", .force_update = true})
        .setPosition(x, layout_.card.height / 2);
}

void overlay_orbisk::update() {
    // A waiting snap holds the old number of cards and must not run on the new ones.
    snap_.end();
    strip_.content().cleanChildren();
    for (const CrossPromotion& app : QVG.Orbisk_apps) addCard(app);
    strip_.setScrollLength(layout_.scrollLength(QVG.Orbisk_apps.size()));
    strip_.scrollTo(0, kSnapTime);
    followStrip();
}

void overlay_orbisk::followStrip() {
    const Group& cards = strip_.content();
    const double offset = strip_.offset();
    // A shelf of 300 and a marker of 20 let the marker's centre run from -140 to 140, so it stays
    // within the shelf.
    marker_.setX((layout_.progress(offset, cards.numChildren()) - 0.5) * (shelf_.width() - marker_.width()));
    for (std::size_t i = 0; i < cards.numChildren(); ++i) cards.child(i).setScale(layout_.cardScale(i, offset));
}

// Each event ends the waiting snap, so the strip does not move under a finger. The card is chosen
// when the delay is over, from the offset at that time, and an empty strip has none to choose.
void overlay_orbisk::onUserScroll(TouchPhase phase) {
    snap_.end();
    const std::size_t count = strip_.content().numChildren();
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved || count == 0) return;
    snap_ = after(kSnapDelay, [this, count] {
        strip_.scrollTo(layout_.snapOffset(layout_.nearestCard(strip_.offset(), count)), kSnapTime);
    });
}

void overlay_orbisk::show(Path path) {
    // Has to be set before `show`, as `animateIn` reads it.
    path_ = path;
    show();
}

void overlay_orbisk::hide(Action action) {
    close([this, action] { options_.onClose(action); });
}

void overlay_orbisk::animateIn(Callback<> done) {
    backdrop_.setAlpha(0);
    setVisible(true).setPosition(path_.start);
    // The backdrop stays clear during the slide and fades in on arrival; `done` is called as that
    // fade begins, not when it ends.
    const auto arrive = [this, done = std::move(done)] {
        backdrop_.to({.alpha = 1, .time = kFadeTime, .easing = Easing::InSine});
        done();
    };
    to({.x = path_.goal.x, .y = path_.goal.y, .time = kSlideTime, .easing = Easing::InSine, .onComplete = arrive});
}

void overlay_orbisk::animateOut(Callback<> done) {
    to({.alpha = 0.01, .time = kFadeTime, .easing = Easing::InSine, .onComplete = std::move(done)});
}

}  // namespace tessavo
