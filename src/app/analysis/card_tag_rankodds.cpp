#include "app/analysis/card_tag_rankodds.h"

#include "app/analysis/fitted_text.h"
#include "app/analysis/overlay_usernameInput.h"
#include "base/number.h"
#include "client/records/saved.h"
#include "platform/display/scroll_view.h"
#include "platform/input/input.h"
#include "widgets/behaviours/press.h"
#include "widgets/kit/QV_RollingNumbers.h"

namespace tessavo {
namespace {

constexpr auto kPrompt = "click to enter\nyour username";
constexpr Millis kRollDelay = 125ms;
constexpr Millis kRollTime = 1500ms;
constexpr double kPinHeight = 62;
constexpr double kLabelGap = 2;
// Of a rolling counter, on either side of its digits.
constexpr double kCounterMargin = 10;

std::string pointsText(double points) {
    return numberText(points) + " pts";
}

}  // namespace

card_tag_rankodds::card_tag_rankodds(const Options& options)
    : PopInObject("card_tag_rankodds", options.unique_object),
      passSelectionOnScrollObject_(options.passSelectionOnScrollObject),
      tags_(topPostPoints(options.searchResults)),
      card_(add<Rect>({options.width, options.height}).fill(kClear).bounds()) {
    addBar();
    addPins();
    addGauge();
    setData();
}

void card_tag_rankodds::addGauge() {
    auto& gauge = add<Image>({"app_source_folder/images/rank_probability_circle.png", 196, 195});
    // At the card's top, the gauge would reach down into the label over the person's pin, so it stands higher.
    const double y = gauge.setBottom(std::min(card_.top + gauge.height(), person_.label->top() - kLabelGap)).y();
    // The counter keeps every touch, but a drag that starts on it should scroll the page like any other.
    const auto scroll = [this](const TouchEvent& event) {
        ScrollView* view = ScrollView::enclosing(*this);
        if (view && event.phase == TouchPhase::Began) input().handOver(*view, event);
    };
    counter_ = add<QV_RollingNumbers>(
        {.number = 0, .maxDigits = 2, .color = kClear, .textColor = kWhite, .speed = kRollTime, .callBack = scroll});
    counter_->setY(y);
    // The sign starts where the last digit's window does, inside the counter's margin, so that it keeps off the ring.
    add<Text>({.text = "%", .font = FONT_BOLD, .fontSize = 50}).setLeft(counter_->right() - kCounterMargin).setY(y);
}

void card_tag_rankodds::rollTo(double odds) {
    after(kRollDelay, [this, odds] { counter_->change(odds); });
}

void card_tag_rankodds::addBar() {
    auto& bar = add<Rect>({card_.width() - 80, 30});
    bar.fillGradient({Setup::PRO_COLOR, {1, 0, 0}, Gradient::Direction::Right});
    bar_ = bar.setBottom(card_.bottom - 30).bounds();
    add<FittedText>({QVG.translate("engagement_points_per_post"), FONT_SUBTITLE, 16, bar_.width(), Align::Left})
        .setX(bar_.left)
        .setTop(bar_.bottom);
}

void card_tag_rankodds::addPins() {
    const double room = card_.width() / 2;
    tag_.marker =
        add<Image>({"app_source_folder/images/hashtag_pin.png", kPinWidth, kPinHeight}).setBottom(bar_.top + 5);
    tag_.label = add<FittedText>({.font = FONT_SUBTITLE, .fontSize = 16, .room = room});
    place(tag_, bar_.width() / 2, "300 pts");

    person_.marker = add<Image>({"app_source_folder/images/person_pin.png", kPinWidth, kPinHeight});
    person_.marker->setY(tag_.marker->y() + 20);
    person_.label = add<FittedText>({kPrompt, FONT_SUBTITLE, 18, room});
    place(person_, bar_.width() / 10, kPrompt);
    placeLabels();

    const PressFeedback feedback{.passSelectionOnScrollObject = passSelectionOnScrollObject_};
    onPress(
        *person_.marker, [this] { openLookup(); }, feedback);
    onPress(
        *person_.label, [this] { openLookup(); }, feedback);
}

void card_tag_rankodds::place(const Pin& pin, double alongBar, std::string text) const {
    pin.marker->setX(bar_.left + alongBar);
    pin.label->setText(std::move(text));
}

// The tag's label stands under its pin and the person's over theirs. Pins stand as close as 42, so a label that
// would run under the other pin moves aside until it clears it; where the card's edge leaves no room for that, the
// person's label rises above the tag pin and the tag's goes under the bar.
void card_tag_rankodds::placeLabels() const {
    tag_.label->setTop(tag_.marker->bottom());
    person_.label->setBottom(person_.marker->top());
    if (!standClear(tag_, *person_.marker)) tag_.label->setTop(bar_.bottom);
    if (!standClear(person_, *tag_.marker)) person_.label->setBottom(tag_.marker->top() - kLabelGap);
}

bool card_tag_rankodds::standClear(const Pin& pin, const Node& other) const {
    FittedText& label = *pin.label;
    const double half = label.width() / 2;
    double x = pin.marker->x();
    const bool sameLine = label.top() < other.bottom() && other.top() < label.bottom();
    if (sameLine && std::abs(x - other.x()) < half + other.width() / 2 + kLabelGap) {
        x = x < other.x() ? other.left() - kLabelGap - half : other.right() + kLabelGap + half;
    }
    // A label at the far end of the bar stops at the card's edge.
    const double reach = std::max(0.0, card_.width() / 2 - half);
    label.setX(std::clamp(x, -reach, reach));
    return !sameLine || label.right() <= other.left() || other.right() <= label.left();
}

void card_tag_rankodds::setData() {
    prompting_.end();
    const auto account = saved::userProfile();
    if (account && !account->search.empty()) {
        showOdds(accountPoints(*account));
    } else {
        askForAccount();
    }
}

void card_tag_rankodds::showOdds(double ownPoints) {
    rollTo(rankOdds(ownPoints, tags_));
    const PinPlaces places = pinPlaces(ownPoints, tags_.usual, bar_.width());
    person_.label->setScale(1);
    place(person_, places.person, QVG.translate("you") + "\n" + pointsText(ownPoints));
    place(tag_, places.tag, pointsText(tags_.usual));
    placeLabels();
}

void card_tag_rankodds::askForAccount() {
    counter_->set(99);
    rollTo(0);
    place(person_, person_.marker->x() - bar_.left, kPrompt);
    placeLabels();
    prompting_ =
        person_.label->setScale(0.01).to({.scale = 1, .time = 500ms, .delay = 800ms, .easing = Easing::OutBack});
}

void card_tag_rankodds::openLookup() {
    const auto onClose = [this](Choice choice, const std::optional<UserProfile>& record) {
        if (choice != Choice::Right || !record || !record->exists) return;
        saved::setUserProfile(*record);
        setData();
    };
    open<overlay_usernameInput>({.profile = saved::userProfile(), .onClose = onClose}).show();
}

}  // namespace tessavo
