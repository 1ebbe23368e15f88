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
constexpr double kDigitPitch = 30;
constexpr double kPinHeight = 62;
// Below the bar lie the tag pin's label and then the caption, each on a line of its own.
constexpr double kLineHeight = 24;
constexpr double kLabelMargin = 8;

std::string pointsText(double points) {
    return numberText(points) + " pts";
}

}  // namespace

card_tag_rankodds::card_tag_rankodds(const Options& options)
    : PopInObject("card_tag_rankodds"),
      tags_(topPostPoints(options.searchResults)),
      card_(add<Rect>({options.width, options.height}).fill(kClear).bounds()) {
    addGauge();
    addBar();
    addPins();
    setData();
}

void card_tag_rankodds::addGauge() {
    const double y =
        add<Image>({"app_source_folder/images/rank_probability_circle.png", 196, 195}).setTop(card_.top).y();
    // The counter keeps every touch, but a drag that starts on it should scroll the page like any other.
    const auto scroll = [this](const TouchEvent& event) {
        ScrollView* view = ScrollView::enclosing(*this);
        if (view && event.phase == TouchPhase::Began) input().handOver(*view, event);
    };
    readOut_ = add<Group>();
    counter_ = readOut_->add<QV_RollingNumbers>({.number = 0,
                                                 .maxDigits = 2,
                                                 .color = kClear,
                                                 .textColor = kWhite,
                                                 .speed = kRollTime,
                                                 .pitch = kDigitPitch,
                                                 .callBack = scroll});
    // The digits and their sign are centred together.
    counter_->setPosition(-17, y);
    readOut_->add<Text>({.text = "%", .font = FONT_BOLD, .fontSize = 36}).setLeft(counter_->right() - 6).setY(y + 4);
}

void card_tag_rankodds::rollTo(double odds) {
    after(kRollDelay, [this, odds] {
        counter_->change(odds);
        // One digit leaves the counter's left half blank.
        readOut_->stopTransitions();
        readOut_->to({.x = odds < 10 ? -kDigitPitch / 2 : 0, .time = kRollTime, .easing = Easing::InOutSine});
    });
}

void card_tag_rankodds::addBar() {
    auto& bar = add<Rect>({card_.width() - 80, 30});
    bar.fillGradient({Setup::PRO_COLOR, {1, 0, 0}, Gradient::Direction::Right});
    bar_ = bar.setBottom(card_.bottom - 2 * kLineHeight - 6).bounds();
    add<FittedText>({QVG.translate("engagement_points_per_post"), FONT_SUBTITLE, 16, bar_.width(), Align::Left})
        .setPosition(bar_.left, card_.bottom - kLineHeight / 2);
}

void card_tag_rankodds::addPins() {
    const double room = card_.width() / 2;
    tag_.marker =
        add<Image>({"app_source_folder/images/hashtag_pin.png", kPinWidth, kPinHeight}).setBottom(bar_.top + 5);
    tag_.label = add<FittedText>({.font = FONT_SUBTITLE, .fontSize = 16, .room = room});
    tag_.label->setY(bar_.bottom + 4 + kLineHeight / 2);
    place(tag_, bar_.width() / 2, "300 pts");

    person_.marker = add<Image>({"app_source_folder/images/person_pin.png", kPinWidth, kPinHeight});
    person_.marker->setY(tag_.marker->y() + 20);
    person_.label = add<FittedText>({kPrompt, FONT_SUBTITLE, 18, room});
    // The label clears the higher pin too, which may stand right beside its own.
    person_.label->setBottom(tag_.marker->top() - 2);
    place(person_, bar_.width() / 10, kPrompt);

    onPress(*person_.marker, [this] { openLookup(); });
    onPress(*person_.label, [this] { openLookup(); });
}

void card_tag_rankodds::place(const Pin& pin, double alongBar, std::string text) const {
    pin.marker->setX(bar_.left + alongBar);
    pin.label->setText(std::move(text));
    const double reach = (card_.width() - pin.label->width()) / 2 - kLabelMargin;
    pin.label->setX(std::max(-reach, std::min(pin.marker->x(), reach)));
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
}

void card_tag_rankodds::askForAccount() {
    counter_->set(99);
    rollTo(0);
    place(person_, person_.marker->x() - bar_.left, kPrompt);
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
